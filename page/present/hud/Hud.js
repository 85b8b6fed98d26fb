import { clamp } from '../../base/math.js';
import { matchRules } from '../../match/tables/matchRules.js';
import { ArtifactPanels, stageText } from './artifactPanels.js';
import { ChatInput } from './chatInput.js';
import { drawCentre } from './centreRadar.js';
import { setClass, setHtml, setShown, setStyle, setText } from './domWrites.js';
import { chatRules, feedRules } from './feedLines.js';
import { hudElements } from './hudElements.js';
import { hideGauges, updateLife } from './lifeBlock.js';
import { MessageLines, chatLine, feedLine } from './messageLines.js';
import { MiniMap } from './MiniMap.js';
import { NameTags } from './nameTags.js';
import { canTake, mateInPassRange, promptLine, promptMarkup } from './promptLine.js';
import { scoreHTML } from './scoreHTML.js';
import { updateSlots } from './slots.js';
import { statusLine } from './statusLine.js';

const toastSeconds = 2.2;
const hurtMax = 0.8;
const hurtFall = 0.9; // per s
const blindFade = 1.2; // s of blindness left at which the white starts to clear
const panelEvery = 6; // frames
const mapEvery = 4; // frames

const opacity = (v) => Math.round(clamp(v, 0, 1) * 100) / 100;

// The in-match overlay over the 3-D canvas, from the local player's point
// of view. The match and the worlds push messages into it; `update` runs
// once per drawn frame and only reads the match.
export class Hud {
  constructor(app, { root = document.getElementById('hud'), clock = () => performance.now() / 1000 } = {}) {
    this.app = app;
    this.root = root;
    this.clock = clock;
    const e = hudElements(root);
    this.e = e;
    this.feedLines = new MessageLines(e.feed, feedRules, true);
    this.chatLines = new MessageLines(e.chat, chatRules, false);
    this.panels = new ArtifactPanels(e.arts);
    this.tags = new NameTags(e.tags);
    this.map = new MiniMap(e.mini, e.mapcap);
    this.radar = e.cmap.getContext('2d');
    this.radarOn = false;
    this.chatIn = new ChatInput(e.chatin, app, (text) => this.chat(app?.save?.name ?? 'Player', text));
    this.spectator = false;
    this.bannerT = 0;
    this.toastT = 0;
    this.hurtLevel = 0;
    this.blindT = 0;
    this.frame = 0;
    this.objKey = null;
    this.m = null;
    // The match's reach bonus as a plain function, made once.
    this.bonus = (a) => this.m.reachBonus(a);
  }

  show(on, spectator = false) {
    setClass(this.root, 'hide', !on);
    this.spectator = Boolean(on && spectator);
    setClass(this.root, 'spec', this.spectator);
    this.feedLines.clear();
    this.chatLines.clear();
    this.objective('', '');
    this.map.forget();
    this.hurtLevel = 0;
    this.blindT = 0;
    this.banner('', '', 0);
    this.frame = 0;
    if (!on) {
      this.m = null;
      this.chatIn.close(false);
      this.map.toggle(false);
      this.toastT = 0;
      setClass(this.e.toast, 'on', false);
    }
  }

  feed(text, kind = '') {
    this.feedLines.add(feedLine(text, kind), this.clock());
  }

  banner(title, subtitle, seconds = 2) {
    const e = this.e;
    if (!title && !subtitle) {
      this.bannerT = 0;
      setClass(e.banner, 'on', false);
      return;
    }
    setText(e.bannerTitle, String(title ?? ''));
    setText(e.bannerSub, String(subtitle ?? ''));
    this.bannerT = seconds;
    setClass(e.banner, 'on', true);
  }

  toast(text) {
    setText(this.e.toast, String(text));
    this.toastT = toastSeconds;
    setClass(this.e.toast, 'on', true);
  }

  chat(name, text) {
    this.chatLines.add(chatLine(name, text), this.clock());
  }

  openChat() {
    this.chatIn.show();
  }

  closeChat() {
    this.chatIn.close();
  }

  hurt(amount) {
    this.hurtLevel = Math.min(hurtMax, this.hurtLevel + amount / 60);
  }

  blind(seconds) {
    this.blindT = seconds;
  }

  // The tutorial's and the drills' own words: the text may carry simple
  // markup of theirs, never a player's. Empty hides the box.
  objective(title, text) {
    const key = `${title}\n${text}`;
    if (key === this.objKey) return;
    this.objKey = key;
    const e = this.e;
    setShown(e.obj, Boolean(title || text));
    setText(e.objTitle, String(title ?? ''));
    setHtml(e.objText, String(text ?? ''));
  }

  update(match, dt, camera) {
    this.frame++;
    this.m = match;
    const e = this.e;
    const now = this.clock();
    this.feedLines.expire(now);
    this.chatLines.expire(now);
    this.timers(dt);
    const me = match.human;
    this.hurtLevel = Math.max(0, this.hurtLevel - hurtFall * dt);
    let hurt = this.hurtLevel;
    if (me && me.alive && me.life / me.maxLife < matchRules.warn) hurt += 0.25 + 0.1 * Math.sin(8 * match.t);
    setStyle(e.hurt, 'opacity', opacity(hurt));
    this.blindT = Math.max(0, this.blindT - dt);
    setStyle(e.blind, 'opacity', opacity(this.blindT / blindFade) * 0.96);
    if ((this.frame - 1) % panelEvery === 0) {
      this.panels.update(match);
      setText(e.stage, stageText(match.stage, match.meta));
    }
    if (me) this.own(match, me);
    else {
      hideGauges(e);
      setHtml(e.prompt, '');
      setText(e.status, '');
    }
    this.drawTags(match, camera);
    if ((this.frame - 1) % mapEvery === 0) this.drawMini(match);
  }

  timers(dt) {
    const e = this.e;
    if (this.bannerT > 0) {
      this.bannerT -= dt;
      if (this.bannerT <= 0) setClass(e.banner, 'on', false);
    }
    if (this.toastT > 0) {
      this.toastT -= dt;
      if (this.toastT <= 0) setClass(e.toast, 'on', false);
    }
  }

  // The local player's own rows: life, gauge, slots, prompt and status.
  own(match, me) {
    const e = this.e;
    updateLife(e, me, match.world.gauge);
    updateSlots(e.slots, me);
    let prompt = '';
    if (me.alive && match.state === 'play') {
      const own = match.gems[me.team];
      const theirs = match.gems[1 - me.team];
      const holding = own.holder === me || theirs.holder === me;
      prompt = promptMarkup(promptLine(me, own, theirs, {
        take: canTake(me, theirs, this.bonus),
        home: match.home(me.team),
        mateNear: holding && mateInPassRange(me, match.teams[me.team], this.bonus),
      }));
    }
    setHtml(e.prompt, prompt);
    setText(e.status, statusLine(me, match.state === 'play' && match.comeback(me.team)));
  }

  drawTags(match, camera) {
    this.tags.draw(match, camera, innerWidth, innerHeight);
  }

  toggleMap(force) {
    this.map.toggle(force);
    if (this.m) this.drawMini(this.m);
  }

  drawMini(match) {
    if (this.map.follow(match)) {
      this.radarOn = Boolean(match.world.centreMap);
      setShown(this.e.cmap, this.radarOn);
    }
    this.map.draw(match);
    if (this.radarOn) this.drawCentre(match);
  }

  drawCentre(match) {
    drawCentre(this.radar, match);
  }

  scoreHTML(match) {
    return scoreHTML(match);
  }
}
