import { drawWhiteMap } from './whiteMap.js';

// What the HUD and the cameras read of the glacier race: the speed gauge,
// the look-ahead minimap and its marks, and the point the menu's camera
// circles. Presentation only: it reads the layout on `world.vis` and the
// match, and is installed even when the scenery is left out.
export function whiteViews(world, match) {
  const { shape, course, hz, bs } = world.vis;
  const { H, cz } = shape;
  const PK = course.PK;

  world.gauge = { name: 'SPEED', get: (a) => (a.bs - 16) / 30 };

  const view = { x: 0, z: 0, span: 900 };
  world.mapView = (a, big) => {
    view.x = a.pos.x + (big ? 500 : 180);
    view.z = cz(view.x);
    view.span = big ? 2400 : 900;
    return view;
  };
  world.drawMap = (ctx, toX, toZ, scale, refX) => drawWhiteMap(ctx, toX, toZ, scale, refX, course, hz, bs);

  // The menu's watching camera circles the first side's Artifact holder, or
  // the pack when nobody holds it: no fixed point keeps up with a race, and
  // the two sides ride a hundred metres apart, so the pack's middle is empty.
  world.backdropFocus = (out) => {
    const h = match?.gems?.[0]?.holder;
    const src = h?.alive ? h.pos : PK;
    out.x = src.x;
    out.z = src.z;
    out.y = H(src.x, src.z);
    return true;
  };
  return world;
}
