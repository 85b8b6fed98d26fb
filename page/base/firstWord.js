// What chat, the feed and the voice call a player: the first word of the
// name ("Bot 3" is "Bot"). Anything is turned into text first.
export const firstWord = (name) => String(name).split(' ')[0];
