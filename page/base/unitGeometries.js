import { BoxGeometry, ConeGeometry, CylinderGeometry, OctahedronGeometry, SphereGeometry } from 'three';

// Made once and scaled per mesh, so a world of a thousand boxes holds one
// box geometry. Never dispose these; they outlive every match.
export const unitBox = new BoxGeometry(1, 1, 1);
export const unitCylinder = new CylinderGeometry(1, 1, 1, 40);
export const unitCone = new ConeGeometry(1, 1, 9);
export const unitSphere = new SphereGeometry(1, 28, 20);
export const unitOcta = new OctahedronGeometry(1);
