#pragma once

// Registers the component types of run/kinematics/ with the engine's type registry.
void RegisterRunKinematicsTypes();
