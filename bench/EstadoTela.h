#pragma once
// The honest bare side of a screen's rule: what it leaves behind (the record's values, which named
// controls show and are enabled, which tabs show, their captions and the active pages), taken
// before and after the rule runs, and the difference applied again straight, value by value and
// control by control: the least a rule with that outcome must do. `volta` puts the screen back as
// it was before (untimed), `aplica` then brings it to the end state again and says how long that
// took.
#include <QWidget>

#include <chrono>
#include <map>
#include <vector>

#include "platform/db/DataSet.h"
#include "platform/ui/Controls.h"

namespace bench {

struct EstadoTela {
    std::vector<QVariant> valores;
    std::map<QWidget*, std::pair<bool, bool>> controles;  // hidden, enabled
    std::map<platform::ui::TabSheet*, std::pair<bool, QString>> abas;  // tab shown, caption
    std::map<platform::ui::PageControl*, platform::ui::TabSheet*> ativas;

    static EstadoTela De(QWidget& tela, platform::db::DataSet& registro) {
        EstadoTela e;
        for (int i = 0; i < registro.FieldCount(); ++i) e.valores.push_back(registro.Fields(i).Raw());
        for (QWidget* w : tela.findChildren<QWidget*>()) {
            if (auto* a = qobject_cast<platform::ui::TabSheet*>(w)) {
                e.abas[a] = {a->TabVisible(), a->Caption()};
                continue;
            }
            if (auto* p = qobject_cast<platform::ui::PageControl*>(w)) e.ativas[p] = p->ActivePage();
            if (w->objectName().isEmpty() || w->objectName().startsWith(QLatin1String("qt_"))) continue;
            e.controles[w] = {w->isHidden(), w->isEnabled()};
        }
        return e;
    }
};

// Brings the screen from `de` to `para`, only what differs; milliseconds taken.
inline double aplica(const EstadoTela& de, const EstadoTela& para, platform::db::DataSet& registro) {
    const auto t0 = std::chrono::steady_clock::now();
    for (const auto& [a, v] : para.abas) {
        const auto antes = de.abas.find(a);
        if (antes == de.abas.end()) continue;
        if (antes->second.first != v.first) a->SetTabVisible(v.first);
        if (antes->second.second != v.second) a->SetCaption(v.second);
    }
    for (const auto& [p, a] : para.ativas) {
        const auto antes = de.ativas.find(p);
        if (antes != de.ativas.end() && antes->second != a && a) p->SetActivePage(a);
    }
    for (const auto& [w, v] : para.controles) {
        const auto antes = de.controles.find(w);
        if (antes == de.controles.end()) continue;
        if (antes->second.first != v.first) w->setVisible(!v.first);
        if (antes->second.second != v.second) w->setEnabled(v.second);
    }
    for (size_t i = 0; i < para.valores.size(); ++i) {
        const QVariant& v = para.valores[i];
        const QVariant& antes = de.valores[i];
        if (v.isNull() && antes.isNull()) continue;
        if (!v.isNull() && !antes.isNull() && v == antes) continue;
        if (!registro.Fields(int(i)).ReadOnly) registro.Fields(int(i)).SetValue(v);
    }
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

}  // namespace bench
