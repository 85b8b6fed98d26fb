import { CanvasTexture, SRGBColorSpace, Sprite, SpriteMaterial } from 'three';

// The winner's crest floating in the sky over the end of a match. Until the
// menu's emblem painter exists this draws a plain shield in the team's
// colours, and in the away colour when that side plays away.
export function emblemSprite(team, away) {
  const size = 256;
  const canvas = document.createElement('canvas');
  canvas.width = canvas.height = size;
  const g = canvas.getContext('2d');
  if (g) {
    g.beginPath();
    g.moveTo(size * 0.5, size * 0.06);
    g.lineTo(size * 0.9, size * 0.2);
    g.quadraticCurveTo(size * 0.88, size * 0.72, size * 0.5, size * 0.95);
    g.quadraticCurveTo(size * 0.12, size * 0.72, size * 0.1, size * 0.2);
    g.closePath();
    g.fillStyle = away ? team.away ?? team.c2 : team.c1;
    g.fill();
    g.lineWidth = size * 0.05;
    g.strokeStyle = away ? team.c1 : team.c2;
    g.stroke();
    g.fillStyle = away ? team.c1 : team.c2;
    g.font = `bold ${size * 0.42}px sans-serif`;
    g.textAlign = 'center';
    g.textBaseline = 'middle';
    g.fillText(String(team.name ?? '?').slice(0, 1).toUpperCase(), size * 0.5, size * 0.48);
  }
  const texture = new CanvasTexture(canvas);
  texture.colorSpace = SRGBColorSpace;
  const sprite = new Sprite(new SpriteMaterial({ map: texture, transparent: true, opacity: 0, fog: false, depthWrite: false }));
  sprite.scale.set(10, 10, 1);
  return sprite;
}

export function disposeEmblem(sprite) {
  if (!sprite) return;
  sprite.removeFromParent();
  sprite.material.map?.dispose();
  sprite.material.dispose();
}
