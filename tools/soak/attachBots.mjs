// Makes sure every bot seat gets the bot controller: the match asks
// `Match.brainFor` for one, which the controller's module sets when the page
// loads it. A run that finds no controller plays with bots standing still,
// and says so.
import { Match } from '../../page/match/Match.js';

export async function attachBots() {
  if (Match.brainFor) return true;
  try {
    const mod = await import('../../page/actors/bots/Bot.js');
    if (!Match.brainFor && typeof mod.Bot === 'function') Match.brainFor = (a) => new mod.Bot(a);
  } catch (e) {
    if (e?.code !== 'ERR_MODULE_NOT_FOUND') throw e;
  }
  return Boolean(Match.brainFor);
}
