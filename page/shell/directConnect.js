// Hosting and joining a friend's game; installed on App. Until this build
// has the relay, both end in the failure they would meet without one: the
// launcher cannot open the hosting port, and no game answers a join.
export const hostFailText = 'Could not open the hosting port on this PC.';
export const joinEmptyText = 'Enter the room code or address your friend gave you.';
export const joinFailText = 'Could not reach that game. Check the code, that your friend is hosting, and their firewall or port forwarding.';

export const directConnect = {
  async hostGame() {
    try {
      const answer = await fetch('/api/host/start', { cache: 'no-store' });
      if (answer.ok) await answer.json();
    } catch {
      // No launcher, or an answer that is not JSON: the same failure.
    }
    this.hudToast(hostFailText);
    return false;
  },

  async joinGame(text) {
    this.hudToast(String(text ?? '').trim() ? joinFailText : joinEmptyText);
    return false;
  },
};
