/*
 * Copies a rectangle's layout into a record and back, and compares two records. Setting and
 * SetObject mirror each other, so a new field has to be added to both, and to DescribeRecord and
 * Equals as well. The rotation is held as Euler angles in the record but as a quaternion on the
 * transform, so each direction converts it.
 */
#include "gui/language/components/rect_transform_settings.h"

#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "gui/language/components/record_equality.h"

void RectTransformSettings::DescribeRecord(engine::RecordBuilder<RectTransformSettings>& record) {
    record.Field<Language::SystemLanguage>("m_language", &RectTransformSettings::m_language)
        .Field("anchorMin", &RectTransformSettings::anchorMin)
        .Field("anchorMax", &RectTransformSettings::anchorMax)
        .Field("anchoredPosition", &RectTransformSettings::anchoredPosition)
        .Field("sizeDelta", &RectTransformSettings::sizeDelta)
        .Field("pivot", &RectTransformSettings::pivot)
        .Field("localRotation", &RectTransformSettings::localRotation)
        .Field("localScale", &RectTransformSettings::localScale);
}

void RectTransformSettings::Setting(const engine::ui::RectTransform& rect) {
    anchorMin = rect.anchorMin();
    anchorMax = rect.anchorMax();
    anchoredPosition = rect.anchoredPosition();
    sizeDelta = rect.sizeDelta();
    pivot = rect.pivot();
    localRotation = engine::Quat::EulerAngles(rect.transform().localRotation());
    localScale = rect.transform().localScale();
}

void RectTransformSettings::SetObject(engine::ui::RectTransform& rect) const {
    rect.SetAnchorMin(anchorMin);
    rect.SetAnchorMax(anchorMax);
    rect.SetAnchoredPosition(anchoredPosition);
    rect.SetSizeDelta(sizeDelta);
    rect.SetPivot(pivot);
    rect.transform().SetLocalRotation(engine::Quat::Euler(localRotation));
    rect.transform().SetLocalScale(localScale);
}

// Compares each vector as a whole within the shared tolerance: sizes 0.001 apart on one axis have
// a squared distance of 1e-6 and differ, while 0.000001 apart gives 1e-12 and counts as equal. The
// language is left out, so records of two languages can match.
bool RectTransformSettings::Equals(const RectTransformSettings& other) const {
    using Language::Components::NearlyEqual;
    return NearlyEqual(anchorMin, other.anchorMin) && NearlyEqual(anchorMax, other.anchorMax) &&
           NearlyEqual(anchoredPosition, other.anchoredPosition) && NearlyEqual(sizeDelta, other.sizeDelta) &&
           NearlyEqual(pivot, other.pivot) && NearlyEqual(localRotation, other.localRotation) &&
           NearlyEqual(localScale, other.localScale);
}
