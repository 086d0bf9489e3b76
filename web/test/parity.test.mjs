// The node build of the game (the page's code, under node) plays the whole
// content with the bot and ends exactly where the desktop build ends.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFile } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { promisify } from 'node:util';
import { native, web } from './paths.mjs';

const run = promisify(execFile);

async function play(command, args, dir) {
  const out = join(dir, 'state.txt'), report = join(dir, 'report.json');
  await run(command, [...args, '--headless', '--autoplay', '--seed', '11', '--assets', join(native, 'assets'),
                      '--data-dir', join(dir, 'data'), '--state-out', out, '--report', report],
            { maxBuffer: 1 << 24 });
  // Wall-clock seconds are the one thing two machines may not share.
  const played = JSON.parse(readFileSync(report, 'utf8'), (key, value) => (key === 'wallSeconds' ? undefined : value));
  return { state: readFileSync(out), played };
}

test('the node build plays the whole content to the desktop build\'s end state', { timeout: 1_800_000 }, async () => {
  const dir = mkdtempSync(join(tmpdir(), 'hueloop-parity-'));
  try {
    const [desktop, node] = await Promise.all([
      play(join(native, 'hueloop'), [], join(dir, 'desktop')),
      play(process.execPath, [join(web, 'game', 'hueloop-node.js')], join(dir, 'node')),
    ]);
    assert.ok(desktop.played.contentFinished && desktop.played.levels.length > 1, 'the bot played the whole content');
    assert.equal(node.state.toString(), desktop.state.toString());
    assert.ok(node.state.equals(desktop.state), 'byte for byte');
    assert.deepEqual(node.played, desktop.played);
  } finally {
    rmSync(dir, { recursive: true, force: true });
  }
});
