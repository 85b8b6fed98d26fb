// Every clickable element of the menu names what it does in one text, its
// data attribute "a": a kind and up to two operands, "opt:size:3". Tables
// give ids without colons, so a plain split is the whole grammar.
export function parseAction(text) {
  const [kind = '', a, b] = String(text ?? '').split(':');
  return { kind, a, b };
}

export function actionText(kind, a, b) {
  return [kind, a, b].filter((part) => part !== undefined && part !== null).join(':');
}

const numberText = /^-?(\d+\.?\d*|\.\d+)$/;

// Operands travel as text; the record wants booleans and numbers back.
export function actionValue(text) {
  if (text === 'true') return true;
  if (text === 'false') return false;
  if (typeof text === 'string' && numberText.test(text)) return Number(text);
  return text;
}
