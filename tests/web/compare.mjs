// How far a canvas of the page is from a PNG that sxrun --png wrote: the share of pixels where
// a channel differs by more than [tolerance] after 3x3 averaging of both, 1 for another size.
// It runs in the page (page.evaluate), so it refers to nothing outside itself.
export async function canvasMismatch([selector, expectedPng, tolerance]) {
  const canvas = document.querySelector(selector);
  const got = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
  const bitmap = await createImageBitmap(new Blob([Uint8Array.from(expectedPng)], {type: 'image/png'}));
  const other = new OffscreenCanvas(bitmap.width, bitmap.height);
  other.getContext('2d').drawImage(bitmap, 0, 0);
  if (bitmap.width !== canvas.width || bitmap.height !== canvas.height) return 1;
  const want = other.getContext('2d').getImageData(0, 0, bitmap.width, bitmap.height).data;
  const w = canvas.width, h = canvas.height;
  const averaged = (data, x, y, c) => {
    let sum = 0, n = 0;
    for (let dy = -1; dy <= 1; ++dy)
      for (let dx = -1; dx <= 1; ++dx) {
        const px = x + dx, py = y + dy;
        if (px < 0 || py < 0 || px >= w || py >= h) continue;
        sum += data[(py * w + px) * 4 + c];
        ++n;
      }
    return Math.floor(sum / n);
  };
  let missed = 0;
  for (let y = 0; y < h; ++y)
    for (let x = 0; x < w; ++x)
      for (let c = 0; c < 3; ++c)
        if (Math.abs(averaged(got, x, y, c) - averaged(want, x, y, c)) > tolerance) {
          ++missed;
          break;
        }
  return missed / (w * h);
}

// The bound the drawings are held to, and the channel difference that counts as a difference.
export const kMaxMismatch = 0.025;
export const kChannelTolerance = 40;
