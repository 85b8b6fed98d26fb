// "#rrggbb" → 0xrrggbb: tables keep colours as text, the scene as numbers.
export const hexColour = (text) => parseInt(String(text).slice(1), 16);
