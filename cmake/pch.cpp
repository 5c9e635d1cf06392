// The target that owns the game's shared precompiled header (cmake/pch.h) has to compile
// something.
