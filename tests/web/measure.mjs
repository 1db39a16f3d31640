// Measures the browser edition (prints, asserts nothing): the site's size as a server
// sends it gzipped, the time to the first picture in headless Chromium from 127.0.0.1,
// and one race step in the page over a whole 3,600 m race of twelve. The limits are
// 3 MB, 2 s and twice the native StepRace (the same race in the native benchmark).
//
// The race step is measured only in a bench build of the module (scripts/web --bench
// build-web-bench); the shipped module has no benchmark:
//   BRN_WEB_SITE=build-web-bench/site BRN_RACEDAY_BENCH=build/raceday_bench node tests/web/measure.mjs

import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';

import { Command, GamePage, Screen, setUpSuite, siteDir, sleep, until } from './harness.mjs';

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
let pageBench = null;
try {
  const firsts = [];
  for (let run = 0; run < 5; ++run) {
    const game = await GamePage.open(suite, { fakeClock: false });
    firsts.push(await game.page.evaluate(() => window.brenlatto.firstPictureMs));
    if (run === 4) {
      const bench = await game.page.evaluate(() => window.brenlatto.benchStepRace());
      pageBench = bench;
      if (bench) {
        console.log(`benchStepRace: ${bench.steps} steps, ${bench.microsecondsPerStep.toFixed(2)} us a step ` +
          '(limit: twice the native StepRace)');
      } else {
        console.log('benchStepRace: not in this module (build it with scripts/web --bench)');
      }
    }
    await game.close();
  }
  firsts.sort((a, b) => a - b);
  console.log(`firstPictureMs: median ${firsts[2].toFixed(0)} ms of ${firsts.map((t) => t.toFixed(0)).join(', ')} ` +
    '(limit 2000 ms)');
} finally {
  await suite.close();
}

// On a phone-class CPU: Chromium's CPU throttled four times (the DevTools protocol's
// Emulation.setCPUThrottlingRate), the first picture from 127.0.0.1 and the pace of a race
// at 4倍速 (40 steps a second) over three seconds of real time.
const throttled = await setUpSuite();
try {
  const throttle = async (context, page) => {
    const cdp = await context.newCDPSession(page);
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: 4 });
  };
  const firsts = [];
  for (let run = 0; run < 5; ++run) {
    const game = await GamePage.open(throttled, { fakeClock: false, prepare: throttle });
    firsts.push(await game.page.evaluate(() => window.brenlatto.firstPictureMs));
    if (run < 4) {
      await game.close();
      continue;
    }
    await game.menu(Command.RaceSpeed4);
    await game.newGame();
    await game.pressRaceButton();
    // Up to the race card (the harness's clock is not used: this page runs on real time).
    await game.finishRaceDay({ left: false, stopAt: (s) => s.screen === Screen.RaceCard });
    await game.key('KeyI');
    await until(async () => (await game.state()).raceTick > 20, 'the race under way');
    const start = await game.page.evaluate(() => [performance.now(), window.brenlatto.state().raceTick]);
    await sleep(3000);
    const end = await game.page.evaluate(() => [performance.now(), window.brenlatto.state().raceTick]);
    const pace = ((end[1] - start[1]) * 1000) / (end[0] - start[0]);
    console.log(`CPU x4: a race at 4倍速 ran ${end[1] - start[1]} steps in ${(end[0] - start[0]).toFixed(0)} ms: ` +
      `${pace.toFixed(1)} steps a second (its pace 40)`);
    await game.close();
  }
  firsts.sort((a, b) => a - b);
  console.log(`CPU x4: firstPictureMs median ${firsts[2].toFixed(0)} ms of ${firsts.map((t) => t.toFixed(0)).join(', ')} ` +
    '(goal 1000 ms)');
} finally {
  await throttled.close();
}

// The native figure beside it, when the benchmark is named (build/raceday_bench): the
// same whole race's steps and finish checks, the median of five repetitions, a step.
if (process.env.BRN_RACEDAY_BENCH && pageBench) {
  const { execFileSync } = await import('node:child_process');
  const out = execFileSync(process.env.BRN_RACEDAY_BENCH, ['--benchmark_filter=BM_WholeRaceSteps/3600',
    '--benchmark_repetitions=5', '--benchmark_report_aggregates_only=true'], { encoding: 'utf8' });
  const median = Number(/_median\s+([\d.]+) us/.exec(out)?.[1]);
  const native = median / pageBench.steps;
  console.log(`native StepRace over the same race: ${native.toFixed(3)} us a step (median race ${median} us); ` +
    `the page takes ${(pageBench.microsecondsPerStep / native).toFixed(2)} times as long`);
}
