#pragma once
// The translations a test installs on its application object, and taking
// them off again so that the next case starts from English.

#include <QCoreApplication>
#include <QTranslator>

namespace TranslatorTest {

inline void removeTranslators()
{
    for (QTranslator* translator : QCoreApplication::instance()->findChildren<QTranslator*>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

}  // namespace TranslatorTest
