// A GIF read back for the browser tests, as the GIF89a format lays it out: the screen's
// size and colour table, then each frame's place, delay and colour indices (LZW decoded).
// Enough for the replay's files: no interlaced frames.

function lzwDecode(data, minimumCodeSize, pixelCount) {
  const clear = 1 << minimumCodeSize;
  const end = clear + 1;
  const out = new Uint8Array(pixelCount);
  let written = 0;
  let codeSize = minimumCodeSize + 1;
  let prefix = new Int32Array(4096);
  let suffix = new Uint8Array(4096);
  let first = new Uint8Array(4096);
  let next = end + 1;
  let previous = -1;
  let bits = 0;
  let bitCount = 0;
  const stack = new Uint8Array(4097);
  for (let k = 0; k < clear; ++k) {
    prefix[k] = -1;
    suffix[k] = k;
    first[k] = k;
  }
  for (let at = 0; at < data.length && written < pixelCount;) {
    while (bitCount < codeSize && at < data.length) {
      bits |= data[at++] << bitCount;
      bitCount += 8;
    }
    if (bitCount < codeSize) break;
    const code = bits & ((1 << codeSize) - 1);
    bits >>>= codeSize;
    bitCount -= codeSize;
    if (code === clear) {
      codeSize = minimumCodeSize + 1;
      next = end + 1;
      previous = -1;
      continue;
    }
    if (code === end) break;
    let depth = 0;
    let walk = code;
    if (code >= next) {
      if (previous < 0 || code > next) throw new Error(`GIF: bad LZW code ${code}`);
      stack[depth++] = first[previous];
      walk = previous;
    }
    for (; walk >= 0; walk = prefix[walk]) stack[depth++] = suffix[walk];
    while (depth > 0 && written < pixelCount) out[written++] = stack[--depth];
    if (previous >= 0 && next < 4096) {
      prefix[next] = previous;
      suffix[next] = code >= next ? first[previous] : first[code];
      first[next] = first[previous];
      ++next;
      if (next === 1 << codeSize && codeSize < 12) ++codeSize;
    }
    previous = code;
  }
  if (written !== pixelCount) throw new Error(`GIF: a frame of ${pixelCount} pixels gave ${written}`);
  return out;
}

// { width, height, palette: [[r, g, b]...], frames: [{ left, top, width, height, delay, indices }] }
export function readGif(bytes) {
  const view = bytes instanceof Uint8Array ? bytes : new Uint8Array(bytes);
  const header = String.fromCharCode(...view.subarray(0, 6));
  if (header !== 'GIF89a' && header !== 'GIF87a') throw new Error(`not a GIF: ${header}`);
  const word = (at) => view[at] | (view[at + 1] << 8);
  let at = 6;
  const width = word(at);
  const height = word(at + 2);
  const flags = view[at + 4];
  at += 7;
  const readTable = (size) => {
    const table = [];
    for (let k = 0; k < size; ++k, at += 3) table.push([view[at], view[at + 1], view[at + 2]]);
    return table;
  };
  const palette = flags & 0x80 ? readTable(1 << ((flags & 7) + 1)) : [];
  const subBlocks = () => {
    const parts = [];
    for (let size = view[at++]; size > 0; size = view[at++]) {
      parts.push(view.subarray(at, at + size));
      at += size;
    }
    return Buffer.concat(parts);
  };
  const frames = [];
  let delay = 0;
  for (;;) {
    const block = view[at++];
    if (block === 0x3b || block === undefined) break;
    if (block === 0x21) {
      const label = view[at++];
      const body = subBlocks();
      if (label === 0xf9) delay = body[1] | (body[2] << 8);
    } else if (block === 0x2c) {
      const frame = { left: word(at), top: word(at + 2), width: word(at + 4), height: word(at + 6), delay };
      const frameFlags = view[at + 8];
      at += 9;
      if (frameFlags & 0x40) throw new Error('GIF: an interlaced frame');
      frame.palette = frameFlags & 0x80 ? readTable(1 << ((frameFlags & 7) + 1)) : palette;
      const minimumCodeSize = view[at++];
      frame.indices = lzwDecode(subBlocks(), minimumCodeSize, frame.width * frame.height);
      frames.push(frame);
      delay = 0;
    } else {
      throw new Error(`GIF: unknown block 0x${block.toString(16)} at ${at - 1}`);
    }
  }
  return { width, height, palette, frames };
}

// Draws `frame` over `screen` (RGBA, the GIF's size), as a frame kept in place does.
export function blitFrame(gif, frame, screen) {
  for (let y = 0; y < frame.height; ++y) {
    for (let x = 0; x < frame.width; ++x) {
      const colour = frame.palette[frame.indices[y * frame.width + x]];
      const to = ((frame.top + y) * gif.width + frame.left + x) * 4;
      screen[to] = colour[0];
      screen[to + 1] = colour[1];
      screen[to + 2] = colour[2];
      screen[to + 3] = 255;
    }
  }
}
