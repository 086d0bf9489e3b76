// The two builds the tests use: HUELOOP_NATIVE (default build/) and
// HUELOOP_WEB (default build-web/), relative to the repository.
import { resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

const root = resolve(fileURLToPath(import.meta.url), '../../..');
export const native = resolve(root, process.env.HUELOOP_NATIVE || 'build');
export const web = resolve(root, process.env.HUELOOP_WEB || 'build-web');
