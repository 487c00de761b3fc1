#pragma once

// What the web engine needs before the application object exists: the shared graphics
// contexts its widgets and pages use. Call first thing in main().
void PreparaMotorWeb();
