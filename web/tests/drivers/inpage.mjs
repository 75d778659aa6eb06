// Scripts the tests put into the page once it is ready, the same way in
// every engine: a classic WebDriver can run a script only after the load,
// so nothing here needs to be in before the page's own.

// Records what the page would show in a console: uncaught errors, refused
// promises, console.error, and the requests its policy refused (those of
// the load too, which the browser keeps as reports for a late observer).
export function watch() {
  if (window.korvandelSeen) return;
  const seen = (window.korvandelSeen = { errors: [] });
  const note = (text) => seen.errors.push(String(text));
  window.addEventListener('error', (event) => note(event.message || `could not load ${event.target?.src ?? event.target?.href ?? 'a resource'}`), true);
  window.addEventListener('unhandledrejection', (event) => note(`unhandled rejection: ${event.reason}`));
  document.addEventListener('securitypolicyviolation', (event) => note(`${event.effectiveDirective} refused ${event.blockedURI}`));
  const error = console.error.bind(console);
  console.error = (...args) => {
    note(args.join(' '));
    error(...args);
  };
  if (typeof ReportingObserver === 'function') {
    new ReportingObserver((reports) => {
      for (const report of reports) note(`${report.body.effectiveDirective} refused ${report.body.blockedURL}`);
    }, { types: ['csp-violation'], buffered: true }).observe();
  }
}

// What the watcher saw, and every resource the page loaded from its start
// that is not inside it.
export function seen() {
  const requests = performance.getEntriesByType('resource').map((entry) => entry.name).filter((url) => !/^(data|blob|file):/.test(url));
  return { errors: window.korvandelSeen?.errors ?? [], requests };
}

// A clock that stands still but for runFor(ms), which fires the timers and
// the animation frames (every 16 ms while one is asked for) due in that
// time, in order. It replaces the page's timers and performance.now() from
// now on, so a test says how much time passes between its steps.
export function installClock() {
  if (window.korvandelClock) return;
  let now = performance.now();
  let nextFrame = now;
  let nextId = 1;
  const timers = new Map();
  let frames = new Map();
  const later = (callback, ms, args, every) => {
    const id = nextId++;
    timers.set(id, { at: now + Math.max(0, Number(ms) || 0), callback, args, every });
    return id;
  };
  window.setTimeout = (callback, ms, ...args) => later(callback, ms, args, 0);
  window.setInterval = (callback, ms, ...args) => later(callback, ms, args, Math.max(1, Number(ms) || 0));
  window.clearTimeout = window.clearInterval = (id) => timers.delete(id);
  window.requestAnimationFrame = (callback) => {
    const id = nextId++;
    frames.set(id, callback);
    return id;
  };
  window.cancelAnimationFrame = (id) => frames.delete(id);
  window.requestIdleCallback = (callback) => later(() => callback({ didTimeout: false, timeRemaining: () => 50 }), 1, [], 0);
  window.cancelIdleCallback = window.clearTimeout;
  performance.now = () => now;
  const call = (callback, ...args) => {
    try {
      callback(...args);
    } catch (error) {
      reportError(error);
    }
  };
  window.korvandelClock = {
    runFor(ms) {
      const end = now + ms;
      for (let guard = 0; guard < 1e6; ++guard) {
        let timerId = null;
        for (const [id, timer] of timers) if (timer.at <= end && (timerId === null || timer.at < timers.get(timerId).at)) timerId = id;
        const frameAt = frames.size > 0 ? Math.max(nextFrame, now) : Infinity;
        if (frameAt <= end && (timerId === null || frameAt <= timers.get(timerId).at)) {
          now = frameAt;
          nextFrame = now + 16;
          const due = frames;
          frames = new Map();
          for (const callback of due.values()) call(callback, now);
        } else if (timerId !== null) {
          const timer = timers.get(timerId);
          now = Math.max(now, timer.at);
          if (timer.every) timer.at += timer.every;
          else timers.delete(timerId);
          call(timer.callback, ...timer.args);
        } else {
          break;
        }
      }
      now = end;
    },
  };
}

// Lets requestAnimationFrame call back at most perSecond times a second,
// as a browser saving power does; the frames shown since are counted in
// window.framesShown, from window.framesSince.
export function holdFrames(perSecond) {
  const interval = 1000 / perSecond;
  const real = window.requestAnimationFrame.bind(window);
  let waiting = [];
  let last = -Infinity;
  let asked = false;
  window.framesShown = 0;
  window.framesSince = performance.now();
  const tick = (time) => {
    // A frame within a millisecond of the interval is on time.
    if (time - last < interval - 1) {
      real(tick);
      return;
    }
    asked = false;
    last = time;
    ++window.framesShown;
    const due = waiting;
    waiting = [];
    for (const callback of due) callback(time);
  };
  window.requestAnimationFrame = (callback) => {
    waiting.push(callback);
    if (!asked) {
      asked = true;
      real(tick);
    }
    return waiting.length;
  };
}
