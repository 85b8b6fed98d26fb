// Power-up slots as the bot reads them.
export function freeSlot(a) {
  for (let i = 0; i < a.pu.length; i++) if (!a.pu[i]) return true;
  return false;
}

export function carriesPowerup(a) {
  for (let i = 0; i < a.pu.length; i++) if (a.pu[i]) return true;
  return false;
}
