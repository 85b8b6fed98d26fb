import { matchRules } from '../../match/tables/matchRules.js';
import { duelWorldChoices } from '../../worlds/worldCatalogue.js';
import { actions, button, card, optionChips, para } from './markup.js';
import { difficultyChoices } from './playScreen.js';
import { worldGrid } from './worldGrid.js';

export function duelScreen({ opt }) {
  return `<h1 class="title">Duel</h1>`
    + para('One on one, same objective. To duel a friend, use Play › Play with a friend. You carry your own Artifact, '
      + 'so after you take theirs you hold both and must get back to your start ring before they strike you out. '
      + `You pick three weapons in ten seconds. A Duel win pays ${matchRules.duelPay} notes.`, 'lead')
    + card('Duel a bot',
      worldGrid(duelWorldChoices, 'duelWorld', opt.duelWorld)
      + optionChips('Difficulty', 'diff', opt.diff, difficultyChoices())
      + actions(button('Start duel', 'duelgo')));
}
