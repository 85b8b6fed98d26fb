import {
  AmbientLight, Color, CylinderGeometry, DirectionalLight, Group, HemisphereLight, Mesh, MeshStandardMaterial,
  Scene,
} from 'three';
import { RoomEnvironment } from 'three/addons/environments/RoomEnvironment.js';
import { pmremFor } from './pmremFor.js';
import { disposeGem, gemModel } from '../match/gemVisuals.js';
import { roleLoadouts } from '../match/tables/roleLoadouts.js';
import { animateAvatar } from '../actors/avatar/animateAvatar.js';
import { buildAvatar } from '../actors/avatar/buildAvatar.js';
import { disposeAvatar } from '../actors/avatar/disposeAvatar.js';
import { companion } from '../actors/machines/companionModels.js';
import { releaseNodes } from '../base/releaseNodes.js';

// The lit stage on which the player's avatar stands while the loadout, shop
// and team screens are open, with the Artifact in the team's colour and the
// companion beside it.

const pose = {
  speed: 0, grounded: true, mode: 'foot', fly: false, wings: false, atk: 0, vy: 0, salute: -1, guard: 0,
  frozen: false, weapon: null, pitch: 0, touch: 0,
};

export const showroom = {
  buildRoom() {
    this.disposeRoom();
    const scene = new Scene();
    scene.background = new Color(0x10141c);
    if (this.renderer) {
      const room = new RoomEnvironment();
      scene.environment = pmremFor(this.renderer).fromScene(room, 0.04).texture;
      scene.environmentIntensity = 0.9;
      room.dispose?.();
    }
    scene.add(new HemisphereLight(0xdfe8ff, 0x3a4150, 2.6));
    scene.add(new AmbientLight(0xffffff, 0.9));
    const key = new DirectionalLight(0xffffff, 3.2);
    key.position.set(-3, 5, 6);
    const rim = new DirectionalLight(0x6fa8ff, 1.6);
    rim.position.set(-4, 3, -4);
    scene.add(key, rim);
    const pedestal = new Mesh(new CylinderGeometry(1.3, 1.5, 0.3, 40),
      new MeshStandardMaterial({ color: 0x1b212c, metalness: 0.6, roughness: 0.4 }));
    pedestal.position.y = -0.15;
    pedestal.userData.own = true;
    scene.add(pedestal);
    this.roomHold = new Group();
    scene.add(this.roomHold);
    this.room = scene;
    this.refreshShowroom();
  },

  // A rebuilt renderer rebuilds the room, so the old one is let go whole.
  disposeRoom() {
    const room = this.room;
    if (!room) return;
    if (this.roomGem) disposeGem(this.roomGem);
    if (this.roomAv) disposeAvatar(this.roomAv);
    room.environment?.dispose();
    releaseNodes(this.roomHold);
    room.traverse((node) => {
      if (node.isMesh && node.userData.own) {
        node.geometry.dispose();
        node.material.dispose();
      }
    });
    this.room = this.roomHold = this.roomAv = this.roomGem = null;
  },

  refreshShowroom(preview) {
    if (!this.roomHold) return;
    if (this.roomGem) disposeGem(this.roomGem);
    if (this.roomAv) disposeAvatar(this.roomAv);
    // The falcon's bone texture is its own; its geometry is every falcon's.
    releaseNodes(this.roomHold);
    this.roomHold.clear();
    const look = this.look(preview ?? this.menu?.preview ?? null);
    const av = buildAvatar({ ...look, role: this.save.role });
    this.roomW = look.showWeapon ?? roleLoadouts[this.save.role]?.[0] ?? 'knives';
    this.roomAv = av;
    this.roomHold.add(av.root);
    this.roomGem = gemModel(look.c1, look.cut);
    this.roomGem.position.set(0, 2.55, 0);
    this.roomHold.add(this.roomGem);
    if (look.companion) {
      const pet = companion(look.companion);
      pet.position.set(0.9, look.companion === 'c_falcon' ? 1.9 : 0, 0.3);
      this.roomHold.add(pet);
    }
  },

  showroom(on) {
    this.roomOn = Boolean(on);
  },

  // One drawn frame of the showroom; returns the scene to draw.
  showroomFrame(dt) {
    if (this.renderer) this.renderer.toneMappingExposure = 1.05;
    const bloom = this.passes?.bloom;
    if (bloom) {
      bloom.strength = 0.4;
      bloom.threshold = 0.9;
    }
    this.roomHold.rotation.y += dt * 0.5;
    if (this.roomAv) {
      pose.weapon = this.roomW;
      animateAvatar(this.roomAv, dt, pose);
    }
    const core = this.roomGem?.userData.core;
    if (core) core.rotation.y += dt * 1.5;
    this.camera.position.set(-0.95, 1.4, 3.7);
    this.camera.rotation.set(-0.05, -0.02, 0);
    return this.room;
  },
};
