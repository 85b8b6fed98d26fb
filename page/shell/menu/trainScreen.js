import { matchRules } from '../../match/tables/matchRules.js';
import { worldChoices } from '../../worlds/worldCatalogue.js';
import { actions, button, card, optionChips, para } from './markup.js';
import { difficultyChoices, roleOf } from './playScreen.js';
import { worldGrid } from './worldGrid.js';

export function trainScreen({ save, opt }) {
  const role = roleOf(save);
  const pay = Math.round(role.notes * matchRules.trainMul);
  return `<h1 class="title">Train</h1>`
    + para(`You and four bots against five bots. Training pays half: ${pay} notes for a win as ${role.name}.`, 'lead')
    + card('Training match',
      worldGrid(worldChoices, 'trainWorld', opt.trainWorld)
      + optionChips('Difficulty', 'diff', opt.diff, difficultyChoices())
      + actions(button('Start training', 'training')))
    + card('Empty training ground',
      para('The white practice map with nobody attacking you. Power-ups spawn, a dummy carries an Artifact, and '
        + 'nothing escalates.', 'muted') + actions(button('Enter', 'empty')))
    + card('Tutorial',
      para('The tutorial. Endless white walls that take paint where you touch them.', 'muted')
      + actions(button('Play the tutorial', 'tutorial')));
}
