#pragma once

// Registers the component types of every library the runner links, so scenes and templates
// can name them.
void RegisterAllTypes();
