/*
 * Enables the image of the selected mode and disables the other.
 */
#include "capture/ui_toogle_aspects.h"

void UIToogleAspects::SetAspectsMenu(AspectsMode mode) {
    if (m_img_16x9) m_img_16x9->SetEnabled(mode == AspectsMode::Aspect_16x9);
    if (m_img_1x1) m_img_1x1->SetEnabled(mode == AspectsMode::Aspect_1x1);
}
