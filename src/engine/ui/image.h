#pragma once

#include <optional>

#include "engine/core/color.h"
#include "engine/render/sprite.h"
#include "engine/ui/box.h"

namespace engine::ui {

/// How much of an image is drawn: from the left, from the bottom, or clockwise from the top.
enum class FillMethod { Horizontal, Vertical, Radial };
/// How a picture meets a box of other proportions.
enum class Fit { Contain, Cover, Stretch };

/// The look of a panel. Its corners stay round at any size.
struct Skin {
    float radius = 0;
    /// Lightens the top of the face by this share.
    float sheen = 0;
    /// A darker edge under the face.
    float lip = 0;
    /// Left out, a darker shade of the face.
    std::optional<Color> lipColor;
    float outline = 0;
    Color outlineColor;
    /// The blur of the drop shadow.
    float shadow = 0;
    /// Fades the face itself out at its edge, for glows.
    float blur = 0;
    /// Leaves only a rim this wide of the face.
    float ring = 0;
};

/// A panel, or a picture once it has been given a sprite (an empty sprite then draws nothing).
class Image : public Chain<Image, Box> {
public:
    Skin _skin;
    Fit _fit = Fit::Contain;
    FillMethod _fillMethod = FillMethod::Horizontal;

    Color GetColor() const { return _color; }
    /// The face of a panel, or the tint of a picture.
    Image& SetColor(Color color) { return Set(_color, color); }
    Image& SetSkin(Skin skin) { return Set(_skin, skin); }

    const Sprite& GetSprite() const { return _sprite; }
    Image& SetSprite(Sprite sprite);

    float FillAmount() const { return _fillAmount; }
    /// Clamped to the range from 0 to 1.
    Image& SetFillAmount(float amount) { return Set(_fillAmount, Clamp01(amount)); }

    void Paint(Painter& painter) override;

protected:
    /// `sink` lowers the face onto its lip.
    void PaintPanel(Painter& painter, Color color, float sink);
    bool IsPicture() const { return _isPicture; }

private:
    void PaintPicture(Painter& painter);

    Color _color;
    Sprite _sprite;
    bool _isPicture = false;
    float _fillAmount = 1;
};

} // namespace engine::ui
