// Measures the browser edition (prints, asserts nothing): the site's size as a server
// sends it gzipped, the time to the first picture in headless Chromium from 127.0.0.1,
// and one race step in the page over a whole 3,600 m race of twelve. The limits are
// 3 MB, 2 s and twice the native StepRace (bench: `build/bench/...`).
//
//   BRN_WEB_SITE=build-web/site node tests/web/measure.mjs

import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';

import { GamePage, setUpSuite, siteDir } from './harness.mjs';

function filesOf(dir) {
  return fs.readdirSync(dir, { withFileTypes: true }).flatMap((entry) => {
    const file = path.join(dir, entry.name);
    return entry.isDirectory() ? filesOf(file) : [file];
  });
}

// Every file as a usual server sends it: gzip at its default level.
let raw = 0;
let gzipped = 0;
for (const file of filesOf(siteDir)) {
  const body = fs.readFileSync(file);
  raw += body.length;
  gzipped += zlib.gzipSync(body).length;
}
console.log(`site: ${(raw / 1e6).toFixed(3)} MB, gzip ${(gzipped / 1e6).toFixed(3)} MB (limit 3 MB)`);

const suite = await setUpSuite();
try {
  const firsts = [];
  for (let run = 0; run < 5; ++run) {
    const game = await GamePage.open(suite, { fakeClock: false });
    firsts.push(await game.page.evaluate(() => window.brenlatto.firstPictureMs));
    if (run === 4) {
      const bench = await game.page.evaluate(() => window.brenlatto.benchStepRace());
      console.log(`benchStepRace: ${bench.steps} steps, ${bench.microsecondsPerStep.toFixed(2)} us a step ` +
        '(limit: twice the native StepRace)');
    }
    await game.close();
  }
  firsts.sort((a, b) => a - b);
  console.log(`firstPictureMs: median ${firsts[2].toFixed(0)} ms of ${firsts.map((t) => t.toFixed(0)).join(', ')} ` +
    '(limit 2000 ms)');
} finally {
  await suite.close();
}

// The native figure beside it, when the benchmark is named (build/bench/raceday_bench).
if (process.env.BRN_RACEDAY_BENCH) {
  const { execFileSync } = await import('node:child_process');
  console.log(execFileSync(process.env.BRN_RACEDAY_BENCH, ['--benchmark_filter=StepRace'], { encoding: 'utf8' }));
}
