// SDL's browser audio calls two of emscripten's helpers (resume on a
// gesture, and calls into the game's mixer), which the linker only brings in
// when something asks for them by name.
mergeInto(LibraryManager.library, {
  hueloop_audio_helpers__deps: ['$autoResumeAudioContext', '$dynCall'],
  hueloop_audio_helpers: function () {},
});
