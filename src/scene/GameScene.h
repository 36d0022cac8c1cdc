// The one scene of the game, as data in code: which objects, controllers, groups and screens
// exist, their order under their parents, and the fields an authoring tool would set.
#pragma once

namespace engine {
class Scene;
}

namespace scene {

void BuildGameScene(engine::Scene& scene);

// Makes the game's sounds on a worker thread instead of while the scene is built, for a window
// that should show the board at once: the music starts when it is ready, and a short sound
// asked for before then is skipped. Headless runs never call it, so every run of them plays the
// same. Call before the first BuildGameScene.
void SynthesizeSoundsInBackground();

// Paints the art that every first frame in a window draws and that takes long to paint (the
// table's felt) on a worker thread while the scene is built and the window opens. Headless runs
// never call it, so art they never draw costs them no memory.
void PaintFirstArtAhead();

// For a run with no sound device (headless): the sounds keep their lengths, which decide what
// the game does next (which player is free), but no samples are made. Call before the first
// BuildGameScene.
void MakeSoundsWithoutSamples();

}  // namespace scene
