#pragma once
// The item screen of a purchase note as a clerk reaches it: the note picked on the list,
// "Modifica" on one of its items, the item screen driven by the case and left without storing
// unless the case stored it; with the readings of its edits and row the item cases share.
#include <gtest/gtest.h>

#include <QStringList>

#include <functional>
#include <string>

#include "TelaNotaEntrada.h"
#include "platform/ui/Screens.h"
#include "purchase/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchase/item/U_Nota_Entrada_Detalhe_Item_Novo.h"
#include "purchase/taxrules/U_Nota_Entrada_Detalhe_Item_RegrasImposto.h"

namespace purchasetest {

class TelaItemNotaEntrada : public TelaNotaEntrada {
protected:
    using Item = purchase::item::TF_Nota_Entrada_Detalhe_Item_Novo;

    // A clone named by `prefixo`, the item screen and its rule viewer registered, taxes typed by hand.
    void iniciaItem(const char* prefixo) {
        iniciaClone(prefixo);
        purchase::item::RegistraItemNotaEntrada();
        purchase::taxrules::RegistraRegrasImposto();
        adminSql("UPDATE velmo.config_velmo SET inicio_imposto_entrada_auto = NULL");
    }
    void TearDown() override {
        for (const char* n : {"TF_Nota_Entrada_Detalhe_Item_Novo", "TF_Nota_Entrada_Detalhe_Item_RegrasImposto"})
            platform::ui::ScreenRegistry::Unregister(QString::fromLatin1(n));
        TelaNotaEntrada::TearDown();
    }
    void item(long long nota, long long item, const std::function<void(Item&)>& passos) {
        detalhe(nota, [&](D& d) {
            ASSERT_TRUE(d.Q_Item_Entrada->Locate("SEQUENCIAL_ITEM_ENTRADA", item));
            script.ExpectModal("F_Nota_Entrada_Detalhe_Item_Novo", [&](platform::ui::Form& f) {
                auto& t = static_cast<Item&>(f);
                passos(t);
                if (!t.isVisible()) return;
                t.MainTable->Cancel();
                t.B_Sair->Press();
            });
            d.b_modifica_item->Press();
        });
    }
    static platform::ui::DBEdit* edit(Item& t, const char* nome) {
        auto* e = t.findChild<platform::ui::DBEdit*>(QString::fromLatin1(nome));
        EXPECT_TRUE(e) << nome;
        return e;
    }
    // Types `texto` into the edit and tabs out to the details memo.
    static void digita(Item& t, platform::ui::DBEdit* e, const QString& texto) {
        t.SetActiveControl(e);
        e->TypeText(texto);
        t.SetActiveControl(t.DBMemoDetalhes);
    }
    static QString valor(Item& t, const char* coluna) {
        const auto& f = t.MainTable->FieldByName(QString::fromLatin1(coluna));
        if (f.IsNull()) return QString();
        using platform::db::FieldType;
        const bool numero = f.DataType() == FieldType::Float || f.DataType() == FieldType::Numeric || f.DataType() == FieldType::Integer ||
                            f.DataType() == FieldType::LargeInt;
        return numero ? f.AsDecimal().normalized().toString() : f.AsString();
    }
    static std::string valores(Item& t, const char* colunas) {
        QStringList v;
        for (const QString& c : QString::fromLatin1(colunas).split(u'|')) v << valor(t, c.toLatin1().constData());
        return v.join(u'|').toStdString();
    }
    std::string linha(long long chave, const char* colunas) {
        return valorSql(std::string("SELECT concat_ws('|', ") + colunas + ") FROM velmo_mat.item_entrada WHERE sequencial_item_entrada = " +
                        std::to_string(chave));
    }
};

}  // namespace purchasetest
