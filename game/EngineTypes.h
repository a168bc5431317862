#pragma once

// What every header of the game needs of the engine: the component base, and the names of the things that a Ref may
// point to. Source files include the full headers of those they use.

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace engine {
class Animator;
class AudioListener;
class AudioSource;
class Button;
class Camera;
class Canvas;
class CanvasGroup;
class Collider;
class Dropdown;
class Image;
class InputField;
class Label;
class LineRenderer;
class ModelRenderer;
class ParticleSystem;
class RecycledList;
class Renderer;
class RigidBody;
class ScrollView;
class SpriteRenderer;
class Toggle;
class TrailRenderer;
class UiRect;
class WorldLabel;
struct Message;
}  // namespace engine

// The engine's names are the game's everyday vocabulary.
using namespace engine;
