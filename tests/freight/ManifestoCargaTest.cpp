// The cargo manifests on a clone of the demo (everything commits): the list by company and
// situation with the buttons each situation allows, a new manifest from the freight list filled
// with its bill's notes, numbering, cancel and release, the item delete and the print.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include "billing/FaturamentoTeste.h"
#include "freight/U_Fretes_CTRC.h"
#include "freight/U_ManifestoCarga.h"
#include "freight/U_ManifestoCargaDetalhe.h"
#include "platform/print/DotMatrixPrinter.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Screens.h"

using namespace platform::ui;
using freight::TF_ManifestoCarga;
using freight::TF_ManifestoCargaDetalhe;

namespace {

// The demo's printed bill 4004 of company 3 (key 14004): its note list holds 1481 to 1520, the
// notes of company 3; manifests 57 (key 14801, 30 items) and 58 (key 14802, 10 items).
constexpr long long kFrete = 14004, kManifesto57 = 14801, kManifesto58 = 14802;

class ManifestoCarga : public billingtest::BibliotecaClonada {
protected:
    void SetUp() override {
        BibliotecaClonada::SetUp();
        freight::RegistraManifestoCarga();
        db().exec("CALL velmo.pkg_velmo__set_empresa(3)");
    }
    void TearDown() override {
        if (lista) lista->Free();
        BibliotecaClonada::TearDown();
    }
    TF_ManifestoCarga* abre() {
        lista = Form::Create<TF_ManifestoCarga>(nullptr);
        lista->Show();
        return lista;
    }
    std::vector<QString> numeros() {
        std::vector<QString> v;
        auto& g = *lista->DBGrid1;
        for (int i = 0; i < g.ViewRowCount(); ++i) v.push_back(g.ViewValue(i, "NUMERO_MANIFESTO").toString());
        return v;
    }
    std::string manifesto(long long id) {
        return valorSql("SELECT concat_ws('|', situacao, (SELECT count(*) FROM velmo_pec.item_manifesto_carga i "
                        "WHERE i.id_manifesto_carga = m.id_manifesto_carga)) FROM velmo_pec.manifesto_carga m "
                        "WHERE id_manifesto_carga = " + std::to_string(id));
    }

    QPointer<TF_ManifestoCarga> lista;
};

}  // namespace

TEST_F(ManifestoCarga, TheListFollowsTheTickedSituationsAndEachSituationAllowsItsActions) {
    adminSql("UPDATE velmo_pec.manifesto_carga SET situacao = 'I' WHERE id_manifesto_carga = 14802;"
             "INSERT INTO velmo_pec.manifesto_carga (id_manifesto_carga, numero_manifesto, situacao, id_frete_ctrc, codigo_empresa) "
             "VALUES (14803, 59, 'C', 14004, 3), (14804, 60, 'G', NULL, 1)");
    abre();
    EXPECT_EQ(lista->windowTitle(), "Emissão de Manifesto Carga ");
    EXPECT_EQ(numeros(), std::vector<QString>({"57"}));  // "Geradas" only, company 3's
    lista->CheckBox_Geradas->Press();
    EXPECT_TRUE(numeros().empty());
    lista->CheckBox_Impressos->Press();
    lista->CheckBox_Cancelados->Press();
    lista->CheckBox_Geradas->Press();
    ASSERT_EQ(numeros(), std::vector<QString>({"57", "58", "59"}));
    EXPECT_EQ(lista->DBGrid1->ViewValue(0, "NUMERO_CTRC").toString(), "4004");
    struct Caso {
        int linha;
        bool altera, exclui, imprime, libera, cancela;
    } casos[] = {{0, true, true, true, false, true}, {1, false, false, false, true, true}, {2, false, false, false, true, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.linha);
        ASSERT_TRUE(lista->Q_ManifestoCarga->Locate("NUMERO_MANIFESTO", 57 + c.linha));
        EXPECT_EQ(lista->B_Altera->isEnabled(), c.altera);
        EXPECT_EQ(lista->B_Exclui->isEnabled(), c.exclui);
        EXPECT_EQ(lista->B_Print->isEnabled(), c.imprime);
        EXPECT_EQ(lista->B_Libera->isEnabled(), c.libera);
        EXPECT_EQ(lista->B_Cancela->isEnabled(), c.cancela);
    }
}

TEST_F(ManifestoCarga, ANewManifestFromTheFreightListTakesItsBillAndItsCompanysNotesOnce) {
    // A note of another company with a number of the list is not the bill's.
    adminSql("INSERT INTO velmo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, serie, valor_total, codigo_cliente) "
             "VALUES (1489901, 1481, 1, '9', 10, 14002)");
    int itens = -1, itensDepois = -1;
    QString numero, frete;
    script.ExpectModal("F_ManifestoCargaDetalhe", [&](Form& f) {
        auto& d = static_cast<TF_ManifestoCargaDetalhe&>(f);
        numero = d.DBEdit_NumeroManifesto->text();
        frete = d.DBEdit_FreteCTRC->text();
        d.SetActiveControl(d.DBMemo_Observacao);
        for (QChar c : QStringLiteral("doca 3")) d.PressKey(c.toUpper().unicode(), Qt::NoModifier, QString(c));
        d.B_Notas->Press();
        itens = d.DBGrid_Itens->ViewRowCount();
        d.B_Notas->Press();
        itensDepois = d.DBGrid_Itens->ViewRowCount();
        EXPECT_EQ(d.DBMemo_Observacao->toPlainText(), "DOCA 3");
        d.B_Sair->Press();
    });
    EXPECT_TRUE(ScreenRegistry::Open(QString::fromLatin1(freight::kManifestoCarga), nullptr, freight::NovoManifestoFretes{3, 4004}));
    EXPECT_EQ(numero, "59");
    EXPECT_EQ(frete, "4004");
    EXPECT_EQ(itens, 40);
    EXPECT_EQ(itensDepois, 40);
    EXPECT_EQ(valorSql("SELECT concat_ws('|', situacao, codigo_empresa, id_frete_ctrc, observacao, usuario_emissao <> '', "
                       "(SELECT count(*) FROM velmo_pec.item_manifesto_carga i JOIN velmo_mat.nota_saida n "
                       "ON n.sequencial_nota_saida = i.sequencial_nota_saida WHERE i.id_manifesto_carga = m.id_manifesto_carga "
                       "AND n.codigo_empresa = 3)) FROM velmo_pec.manifesto_carga m WHERE numero_manifesto = 59"),
              "G|3|" + std::to_string(kFrete) + "|DOCA 3|t|40");
}

TEST_F(ManifestoCarga, ANewNumberIsTheHighestOfEveryCompanyPlusOne) {
    struct Caso {
        const char* preparo;
        const char* esperado;
    } casos[] = {{"UPDATE velmo_pec.manifesto_carga SET numero_manifesto = 56, codigo_empresa = 1 WHERE id_manifesto_carga = 14802", "58"},
                 {"DELETE FROM velmo_pec.manifesto_carga", "1"}};
    abre();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.esperado);
        adminSql(c.preparo);
        QString numero;
        script.ExpectModal("F_ManifestoCargaDetalhe", [&](Form& f) {
            auto& d = static_cast<TF_ManifestoCargaDetalhe&>(f);
            numero = d.DBEdit_NumeroManifesto->text();
            script.Expect("MessageDlg", "Dados alterados", int(mrNo));
            d.B_Sair->Press();
        });
        lista->B_Novo->Press();
        EXPECT_EQ(numero, c.esperado);
    }
    EXPECT_EQ(valorSql("SELECT count(*) FROM velmo_pec.manifesto_carga"), "0");
}

TEST_F(ManifestoCarga, ABillWithoutANoteListSaysSoAndTheManifestStaysSaved) {
    adminSql("UPDATE velmo_pec.frete_ctrc SET notas_manifesto = NULL WHERE id_frete_ctrc = 14004");
    script.ExpectModal("F_ManifestoCargaDetalhe", [&](Form& f) {
        auto& d = static_cast<TF_ManifestoCargaDetalhe&>(f);
        script.Expect("MessageDlg", "Nenhuma Nota Fiscal Encontrada para o Frete Informado!", int(mrOk));
        d.B_Notas->Press();
        EXPECT_EQ(d.DBGrid_Itens->ViewRowCount(), 0);
        d.B_Sair->Press();
    });
    ScreenRegistry::Open(QString::fromLatin1(freight::kManifestoCarga), nullptr, freight::NovoManifestoFretes{3, 4004});
    EXPECT_EQ(valorSql("SELECT concat_ws('|', situacao, id_frete_ctrc) FROM velmo_pec.manifesto_carga WHERE numero_manifesto = 59"),
              "G|" + std::to_string(kFrete));
}

TEST_F(ManifestoCarga, CancelAndReleaseMoveTheStateAndAPrintedManifestIsMarkedOnlyAfterItsJob) {
    abre();
    lista->CheckBox_Cancelados->Press();
    ASSERT_TRUE(lista->Q_ManifestoCarga->Locate("ID_MANIFESTO_CARGA", kManifesto57));
    script.Expect("MessageDlg", "Deseja Realmente Cancelar o MANIFESTO ??", int(mrNo));
    lista->B_Cancela->Press();
    EXPECT_EQ(manifesto(kManifesto57), "G|30");
    script.Expect("MessageDlg", "Deseja Realmente Cancelar o MANIFESTO ??", int(mrYes));
    lista->B_Cancela->Press();
    EXPECT_EQ(valorSql("SELECT concat_ws('|', situacao, usuario_cancelamento <> '', data_cancelamento IS NOT NULL) "
                       "FROM velmo_pec.manifesto_carga WHERE id_manifesto_carga = 14801"),
              "C|t|t");
    ASSERT_TRUE(lista->Q_ManifestoCarga->Locate("ID_MANIFESTO_CARGA", kManifesto57));
    EXPECT_FALSE(lista->B_Print->isEnabled());
    script.Expect("MessageDlg", "Deseja Voltar o MANIFESTO para a Situação Gerada ??", int(mrYes));
    lista->B_Libera->Press();
    EXPECT_EQ(manifesto(kManifesto57), "G|30");

    // The bill's 40 rows of both manifests, by note number: 33 on the first page, 7 on the second.
    auto* impressora = lista->findChild<platform::print::DotMatrixPrinter*>("RDprint");
    ASSERT_NE(impressora, nullptr);
    const QString pdf = QDir::temp().filePath(QStringLiteral("velmo_manifesto_%1.pdf").arg(QCoreApplication::applicationPid()));
    impressora->ArquivoSaida = pdf;
    ASSERT_TRUE(lista->Q_ManifestoCarga->Locate("ID_MANIFESTO_CARGA", kManifesto57));
    ASSERT_TRUE(lista->B_Print->isEnabled());
    lista->B_Print->Press();
    EXPECT_TRUE(impressora->Enviado());
    ASSERT_EQ(impressora->Paginas().size(), 2u);
    std::vector<int> linhas;
    QString primeira;
    for (const auto& c : impressora->Paginas()[0].chamadas)
        if (c.coluna == 25) {
            linhas.push_back(c.linha);
            if (primeira.isEmpty()) primeira = c.texto;
        }
    EXPECT_EQ(linhas.size(), 33u);
    EXPECT_EQ(linhas.front(), 9);
    EXPECT_EQ(linhas.back(), 41);
    EXPECT_EQ(primeira, "1481");
    EXPECT_EQ(manifesto(kManifesto57), "I|30");
    EXPECT_EQ(manifesto(kManifesto58), "G|10");
    QFile::remove(pdf);

    // A manifest whose bill has no items prints nothing and stays generated.
    adminSql("INSERT INTO velmo_pec.manifesto_carga (id_manifesto_carga, numero_manifesto, situacao, id_frete_ctrc, codigo_empresa) "
             "SELECT 14805, 61, 'G', min(id_frete_ctrc), 3 FROM velmo_pec.frete_ctrc WHERE id_frete_ctrc <> 14004 AND codigo_empresa = 3");
    lista->Atualizar();
    ASSERT_TRUE(lista->Q_ManifestoCarga->Locate("ID_MANIFESTO_CARGA", 14805));
    lista->B_Print->Press();
    EXPECT_EQ(manifesto(14805), "G|0");
}

TEST_F(ManifestoCarga, AnItemIsDeletedOnItsOwnAndTheManifestStaysOpen) {
    abre();
    ASSERT_TRUE(lista->Q_ManifestoCarga->Locate("ID_MANIFESTO_CARGA", kManifesto58));
    script.ExpectModal("F_ManifestoCargaDetalhe", [&](Form& f) {
        auto& d = static_cast<TF_ManifestoCargaDetalhe&>(f);
        ASSERT_EQ(d.DBGrid_Itens->ViewRowCount(), 10);
        script.Expect("MessageDlg", "Deseja excluir registro?", int(mrYes));
        d.B_ExcluiItem->Press();
        EXPECT_EQ(d.DBGrid_Itens->ViewRowCount(), 9);
        EXPECT_EQ(d.DBEdit_NumeroManifesto->text(), "58");
        d.B_Sair->Press();
    });
    lista->B_Altera->Press();
    EXPECT_EQ(manifesto(kManifesto58), "G|9");
}
