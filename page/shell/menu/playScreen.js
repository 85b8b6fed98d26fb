import { difficultyTable } from '../../match/tables/difficultyTable.js';
import { roleTable } from '../../match/tables/roleTable.js';
import { teamTable } from '../../match/tables/teamTable.js';
import { worldChoices } from '../../worlds/worldCatalogue.js';
import { actions, button, card, esc, optionChips, para } from './markup.js';
import { worldGrid } from './worldGrid.js';

export const difficultyChoices = () => Object.values(difficultyTable).map((d) => [d.name, d.id]);

const sizes = [1, 2, 3, 4, 5].map((n) => [`${n} v ${n}`, n]);
const netModes = [['Duel, one on one', 'duel'], ['Friend on the other team', 'versus'], ['Friend on my team', 'coop']];

export const roleOf = (save) => roleTable[save.role] ?? roleTable.captain;

function customCard(opt) {
  const foes = [['Random', 'random'], ...teamTable.map((t) => [t.name, t.id])];
  return card('Custom match',
    para('Any world, any rules. Custom matches pay no notes.', 'muted')
    + worldGrid(worldChoices, 'world', opt.world)
    + optionChips('Team size', 'size', opt.size, sizes)
    + optionChips('Difficulty', 'diff', opt.diff, difficultyChoices())
    + optionChips('Power-ups', 'powerups', opt.powerups, [['Power-ups on', true], ['Power-ups off', false]])
    + optionChips('Escalation', 'escalation', opt.escalation, [['World escalates', true], ['No escalation', false]])
    + optionChips('Opponent', 'foe', opt.foe, foes)
    + actions(button('Start custom match', 'custom'), button('Watch bots play this world', 'watch', { ghost: true })));
}

function friendCard(opt) {
  const join = `<input class="text" type="text" maxlength="60" placeholder="Room code or address" spellcheck="false"`
    + ` autocomplete="off" data-i="join" value="${esc(opt.join)}">`;
  return card('Play with a friend · direct connect',
    para('One of you hosts, the other joins with the room code. No server in between: your two computers talk to each '
      + 'other. Uses the world, team size and difficulty chosen above (a Duel uses the Duel world).', 'muted')
    + optionChips('Hosting', 'netMode', opt.netMode, netModes)
    + actions(button('Host a game', 'host'))
    + `<div class="join">${join}${button('Join', 'join', { ghost: true })}</div>`);
}

export function playScreen({ save, opt }) {
  const role = roleOf(save);
  return `<h1 class="title">Play</h1>`
    + para(`Winning pays your position's rate: ${role.name} ${role.notes} notes. Losing pays nothing.`, 'lead')
    + card('Quick match',
      para('Five against five on a random world. Bots fill every empty seat.', 'muted') + actions(button('Find a match', 'quick')))
    + customCard(opt)
    + friendCard(opt)
    + para('Quick match with strangers still needs a dedicated match server, which is not in this build. '
      + 'Every seat you do not fill is a bot.', 'hint');
}
