// The RUN canvas: the program's drawing at its own size, made smaller when the frame is too
// small for it, never blurred. The backing store has one pixel for each device pixel the canvas
// covers; whatever draws on it (the core) draws at [scale] canvas pixels per drawing pixel.

// The RUN window's first client size on the desktop.
export const kFirstSize = { width: 640, height: 480 };

export class RunCanvas {
  constructor(canvas, frame, { onScale } = {}) {
    Object.assign(this, { canvas, frame, onScale });
    this.width = kFirstSize.width;
    this.height = kFirstSize.height;
    this.scale = 1;
    new ResizeObserver(() => this.fit()).observe(frame);
    this.watchPixelRatio();
    this.fit();
  }

  // The drawing's size in its own pixels, as the program asks for it.
  setSize(width, height) {
    this.width = width;
    this.height = height;
    this.fit();
  }

  // A move to a screen of another pixel ratio (or a browser zoom) fits again.
  watchPixelRatio() {
    const query = matchMedia(`(resolution: ${window.devicePixelRatio}dppx)`);
    query.addEventListener("change", () => (this.fit(), this.watchPixelRatio()), { once: true });
  }

  fit() {
    const style = getComputedStyle(this.frame);
    const roomX = this.frame.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
    const roomY = this.frame.clientHeight - parseFloat(style.paddingTop) - parseFloat(style.paddingBottom);
    const shown = Math.min(1, roomX / this.width, roomY / this.height) || 1;
    const cssWidth = Math.max(1, Math.floor(this.width * shown));
    const cssHeight = Math.max(1, Math.floor(this.height * shown));
    const ratio = window.devicePixelRatio || 1;
    this.canvas.style.width = `${cssWidth}px`;
    this.canvas.style.height = `${cssHeight}px`;
    const backingWidth = Math.round(cssWidth * ratio);
    const backingHeight = Math.round(cssHeight * ratio);
    if (this.canvas.width !== backingWidth || this.canvas.height !== backingHeight) {
      this.canvas.width = backingWidth;
      this.canvas.height = backingHeight;
    }
    const scale = backingWidth / this.width;
    if (scale !== this.scale) {
      this.scale = scale;
      this.onScale?.(scale);
    }
  }
}
