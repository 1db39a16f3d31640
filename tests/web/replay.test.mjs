// The replay's GIF: 記録 > リプレイを保存 on the result downloads an animated GIF of the race
// just run, which shows what the replay itself shows: its first frame is the replay's
// first picture and, every frame drawn over the one before, its last is the replay's last
// picture, pixel for pixel once each zoom x zoom block is taken back to one game pixel.

import assert from 'node:assert/strict';
import fs from 'node:fs';
import { describe, test } from 'node:test';

import { blitFrame, readGif } from './gif_reader.mjs';
import { Command, Screen, kPictureHeight, kPictureWidth, until, withGame } from './harness.mjs';

// Every frame drawn over the one before; the picture after the first frame and after the
// last, each back at zoom 1 (RGBA).
function framesOf(bytes) {
  const reader = readGif(bytes);
  const zoom = reader.width / kPictureWidth;
  assert.ok(Number.isInteger(zoom) && zoom >= 1, `a whole zoom: ${reader.width} x ${reader.height}`);
  assert.equal(reader.height, kPictureHeight * zoom);
  assert.ok(reader.palette.length <= 256 && reader.palette.length >= 2, 'one colour table for the file');
  const screen = new Uint8Array(reader.width * reader.height * 4);
  const atZoomOne = () => {
    const picture = Buffer.alloc(kPictureWidth * kPictureHeight * 4);
    for (let y = 0; y < kPictureHeight; ++y) {
      for (let x = 0; x < kPictureWidth; ++x) {
        const from = ((y * zoom) * reader.width + x * zoom) * 4;
        picture.set(screen.subarray(from, from + 4), (y * kPictureWidth + x) * 4);
      }
    }
    return picture;
  };
  let first = null;
  reader.frames.forEach((info, frame) => {
    assert.ok(info.left + info.width <= reader.width && info.top + info.height <= reader.height, `frame ${frame} inside`);
    assert.equal(info.delay, 10, `frame ${frame}: a tenth of a second, the timer's step`);
    blitFrame(reader, info, screen);
    if (frame === 0) first = atZoomOne();
  });
  return { zoom, frames: reader.frames.length, first, last: atZoomOne() };
}

function differing(a, b) {
  let count = 0;
  for (let i = 0; i < a.length; i += 4) {
    if (a[i] !== b[i] || a[i + 1] !== b[i + 1] || a[i + 2] !== b[i + 2]) ++count;
  }
  return count;
}

describe('the replay GIF', () => {
  const session = withGame({ seed: 12 });

  test('downloads from the result and shows the replay, first frame to last', async () => {
    const game = session.game;
    await game.newGame();
    await game.pressRaceButton();
    await game.finishRaceDay({ stopAt: (s) => s.screen === Screen.RaceResult });
    await game.page.click('nav#menubar button.menu-title >> nth=2');
    const download = await game.download(
      () => game.page.click(`nav#menubar button.menu-item[data-command="${Command.SaveReplay}"]`), 60000);
    assert.match(download.suggestedFilename(), /^replay-\d{4}-\d{2}-w\d-r\d{2}(-[A-Za-z0-9-]+)+\.gif$/);
    const bytes = fs.readFileSync(await download.path());
    assert.equal(bytes.subarray(0, 6).toString('latin1'), 'GIF89a');
    await game.waitForDialog('message-box');
    await game.answer('message-box', 'ok');
    // The picture before the gates open, then one a step.
    const gif = framesOf(bytes);
    assert.equal(gif.frames, (await game.state()).raceTick + 1, 'a frame for every step of the race');

    await game.menu(Command.Replay);
    await game.waitForScreen(Screen.Replay);
    assert.equal(differing(gif.first, await game.picture()), 0, 'the first frame is the replay\'s first picture');
    await game.runFor(gif.frames * 100 + 1000);
    await until(async () => differing(gif.last, await game.picture()) === 0, 'the replay\'s last picture', 10000);
    game.assertNoConsoleErrors();
  });
});
