// The shared precompiled headers are built with this empty file; it has no code of its own.
