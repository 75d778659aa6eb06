// The whole browser suite in one process, so that each engine's browser
// starts once: bash scripts/web --test runs it once for each engine.
import './fields.test.mjs';
import './layout.test.mjs';
import './lesson.test.mjs';
import './page.test.mjs';
import './realtime.test.mjs';
import './runs.test.mjs';
import './worksheet.test.mjs';
import './measure.test.mjs';
import './keyboard.test.mjs';
import './site.test.mjs';
import './frame.test.mjs';
