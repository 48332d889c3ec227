// The undo helpers both e-document panels share: the retained ICMS-ST an undone exit note gives
// back, the reclassification told to the webhook, the closed slaughter reckoning of a cattle
// order and the audit row, on a clone of the demo (the routines commit).
#include <gtest/gtest.h>

#include <QFile>

#include <functional>
#include <memory>

#include "billing/FaturamentoTeste.h"
#include "billing/U_Faturamento_Servicos.h"
#include "edoc/U_PainelEDoc.h"
#include "edoc/U_eDoc_Nativo.h"
#include "edoc/U_eDoc_Nativo_Cancelamento.h"
#include "platform/db/Database.h"
#include "platform/db/DataSet.h"
#include "platform/db/Transacao.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/Errors.h"

using edoc::TF_eDoc;
using edoc::TF_eDoc_Nativo;
using namespace platform::ui;

namespace {

// The webhook module as the undo meets it: records each post, answers "OK".
struct WebhookControleICMSST : billing::TReclassificacao {
    QStringList* posts;
    explicit WebhookControleICMSST(QStringList* p) : posts(p) {}
    QString Post_Reclassificacao(const QString& id, const QString& op, const QString& tipo, const QString& json) override {
        *posts << id + u' ' + op + u' ' + tipo + u' ' + json;
        return QStringLiteral("OK");
    }
};

// Each panel's names of the two undo helpers.
struct PainelControleICMSST {
    const char* nome;
    std::function<void(const QString&)> restitui, exclui;
};
const PainelControleICMSST kPaineisICMSST[] = {
    {"servidor", &TF_eDoc::recalcularICMSSTRetido, &TF_eDoc::excluirControleICMSSTRetido},
    {"nativo", &TF_eDoc_Nativo::restaurarControleICMSSTRetido, &TF_eDoc_Nativo::excluirControleICMSSTRetido},
};

}  // namespace

class ControleICMSST : public billingtest::BibliotecaClonada {
protected:
    void SetUp() override {
        BibliotecaClonada::SetUp();
        // Entry note 985001 brought 100 units of MR1 and 50 of MR2; entry note 985009 has no items;
        // a stray entry note 0 has one.
        adminSql("BEGIN;"
                 "INSERT INTO velmo_mat.material (codigo_material, unidade_medida) VALUES ('MR1', 'KG'), ('MR2', 'KG');"
                 "INSERT INTO velmo_mat.nota_entrada (sequencial_nota_entrada) VALUES (985001), (985009), (0);"
                 "INSERT INTO velmo_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, quantidade) "
                 "  VALUES (985001, 985001, 'MR1', 100), (985002, 985001, 'MR2', 50), (985003, 0, 'MR1', 100);"
                 "COMMIT;");
    }
    void linhas(const std::string& valores) {
        adminSql("DELETE FROM velmo_ven.controle_icmsst_retido;"
                 "INSERT INTO velmo_ven.controle_icmsst_retido (id_controle_icmsst_retido, sequencial_nota_saida, sequencial_nota_entrada, "
                 "  codigo_material, unidades_utilizadas, unidades_disponiveis) VALUES " +
                 valores);
    }
    // Read on the superuser's connection: only what was committed.
    QString controle() {
        PGresult* r = PQexec(admin,
                             "SELECT string_agg(id_controle_icmsst_retido || ':' || sequencial_nota_saida || ':' || "
                             "CAST(unidades_disponiveis AS integer), ',' ORDER BY id_controle_icmsst_retido) FROM velmo_ven.controle_icmsst_retido");
        const QString v = PQntuples(r) == 1 ? QString::fromUtf8(PQgetvalue(r, 0, 0)) : QStringLiteral("?");
        PQclear(r);
        return v;
    }
    platform::db::Database& base() { return platform::db::Database::byName(QStringLiteral("Data_Base")); }
};

// The undo of exit note 900: its rows go, and the first row of another exit note of each entry
// item it used gets the entry quantity less what the other notes used, when that is above 0.
TEST_F(ControleICMSST, TheUndoneNoteGivesItsUnitsBackToTheFirstOtherNotesRowAndLosesItsRows) {
    const struct {
        const char* nome;
        const char* linhas;
        const char* depois;
    } casos[] = {
        {"only note of its item: nothing recomputed", "(1, 900, 985001, 'MR1', 20, 80), (2, 901, 985001, 'MR2', 10, 40)", "2:901:40"},
        {"another note used 30 of 100", "(1, 900, 985001, 'MR1', 20, 80), (2, 901, 985001, 'MR1', 30, 50)", "2:901:70"},
        {"two other notes: the first one's row", "(1, 900, 985001, 'MR1', 20, 80), (2, 901, 985001, 'MR1', 30, 50), (3, 902, 985001, 'MR1', 10, 40)",
         "2:901:60,3:902:40"},
        {"each item of the note", "(1, 900, 985001, 'MR1', 20, 80), (2, 900, 985001, 'MR2', 5, 45), (3, 901, 985001, 'MR1', 30, 50), "
                                  "(4, 901, 985001, 'MR2', 15, 30)",
         "3:901:70,4:901:35"},
        {"the others used it all: left as it was", "(1, 900, 985001, 'MR1', 20, 0), (2, 901, 985001, 'MR1', 100, 0)", "2:901:0"},
        {"entry note without items: nothing recomputed", "(1, 900, 985009, 'MR1', 20, 80), (2, 901, 985009, 'MR1', 5, 7)", "2:901:7"},
        {"first row of entry note 0: nothing recomputed",
         "(1, 900, 0, 'MR1', 5, 95), (2, 900, 985001, 'MR1', 20, 80), (3, 901, 985001, 'MR1', 30, 50)", "3:901:50"},
    };
    for (const auto& painel : kPaineisICMSST)
        for (const auto& c : casos) {
            SCOPED_TRACE(std::string(painel.nome) + ": " + c.nome);
            linhas(c.linhas);
            painel.restitui(QStringLiteral("900"));
            painel.exclui(QStringLiteral("900"));
            EXPECT_EQ(controle(), QString::fromLatin1(c.depois));
        }
}

// Inside the undo's open transaction the restitution commits nothing by itself: a later failure
// of the note's work takes it back with the rest. Alone it commits; a note that is no number is
// refused in Portuguese with nothing written.
TEST_F(ControleICMSST, TheRestitutionJoinsTheCallersTransactionAndRefusesANoteThatIsNoNumber) {
    for (const auto& painel : kPaineisICMSST) {
        SCOPED_TRACE(painel.nome);
        linhas("(1, 900, 985001, 'MR1', 20, 80), (2, 901, 985001, 'MR1', 30, 50)");
        EXPECT_THROW(platform::db::EmTransacao(base(),
                                               [&] {
                                                   painel.restitui(QStringLiteral("900"));
                                                   painel.exclui(QStringLiteral("900"));
                                                   throw rtl::Exception(QStringLiteral("falha seguinte"));
                                               }),
                     rtl::Exception);
        EXPECT_FALSE(base().inTransaction());
        EXPECT_EQ(controle(), "1:900:80,2:901:50");
        try {
            painel.restitui(QStringLiteral("9O0"));
            ADD_FAILURE() << "accepted";
        } catch (const rtl::Exception& e) {
            EXPECT_EQ(ExceptionMessage(e), QStringLiteral("Nota de saída inválida para o controle de ICMS-ST retido: \"9O0\""));
        }
        EXPECT_THROW(painel.exclui(QString()), rtl::Exception);
        painel.restitui(QStringLiteral(" 900 "));
        EXPECT_FALSE(base().inTransaction());
        EXPECT_EQ(controle(), "1:900:80,2:901:70");
    }
}

// The load text is read as a number: one that does not read as one is load 0, which has no
// reclassification, and nothing is posted.
TEST_F(ControleICMSST, TheWebhookHearsOfALoadWithReclassificationAndNotOfATextThatIsNoNumber) {
    QFile f(QStringLiteral(VELMO_SOURCE_DIR "/tests/edoc/envio_notas.sql"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    adminSql(("BEGIN;" + f.readAll() + ";COMMIT;").toStdString());
    // Demo load 9451's order 9451 draws an item with a lot from a product account of material MR1.
    adminSql("BEGIN;"
             "INSERT INTO velmo_mat.integracao_api (id_integracao_api, nome, url) VALUES (985001, 'QuorvaneWebhooks', 'https://127.0.0.1:9/') "
             "  ON CONFLICT DO NOTHING;"
             "INSERT INTO velmo_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome) "
             "  SELECT 985001, id_integracao_api, 'Reclassificacao' FROM velmo_mat.integracao_api WHERE nome = 'QuorvaneWebhooks' LIMIT 1;"
             "INSERT INTO velmo_fis.tipo_item_efd VALUES ('98', 'Mercadoria do teste') ON CONFLICT DO NOTHING;"
             "UPDATE velmo_mat.material SET codigo_tipo_item_efd = '98' WHERE codigo_material = 'MR1';"
             "UPDATE velmo_ven.produto SET codigo_material = 'MR1' WHERE sequencial_produto = 984001;"
             "INSERT INTO velmo_ven.conta_corrente_produto (sequencial_conta_corrente_produto, sequencial_produto, codigo_empresa) "
             "  VALUES (985001, 984001, 3);"
             "UPDATE velmo_ven.item_pedido SET seq_conta_corrente_entrada = 985001, sequencial_produto = 984001 "
             "  WHERE sequencial_item_pedido = (SELECT min(sequencial_item_pedido) FROM velmo_ven.item_pedido WHERE sequencial_pedido = 9451);"
             "INSERT INTO velmo_ven.item_pedido_lote (id_item_pedido_lote, sequencial_item_pedido) "
             "  SELECT 985001, min(sequencial_item_pedido) FROM velmo_ven.item_pedido WHERE sequencial_pedido = 9451;"
             "COMMIT;");
    QStringList posts;
    billing::RegistraReclassificacao([&] { return std::make_unique<WebhookControleICMSST>(&posts); });
    const struct {
        const char* romaneio;
        QStringList posts;
    } casos[] = {
        {"9451", {"9451 D FAT N"}},
        {"9.451", {"9451 D FAT N"}},
        {"9451A", {}},
        {"12A", {}},
        {"", {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.romaneio);
        posts.clear();
        TF_eDoc::EnviaReclassificacaoWebhook(QString::fromLatin1(c.romaneio), QStringLiteral("D"));
        EXPECT_EQ(posts, c.posts);
    }
    billing::RegistraReclassificacao({});
}

// Demo order 9681's settlement pays batch 985001 of today; the reckoning of that day decides.
TEST_F(ControleICMSST, ABatchInAClosedReckoningOfItsDayForbidsTheOrdersCancellation) {
    adminSql("BEGIN;"
             "INSERT INTO velmo_pec.lote_abate (id_lote_abate, data) VALUES (985001, CAST(velmo.sysdate() AS date) + time '06:30'), "
             "  (985002, CAST(velmo.sysdate() AS date));"
             "INSERT INTO velmo_pec.acerto_lote (id_acerto, id_lote_abate) VALUES (9681, 985001);"
             "INSERT INTO velmo_pcp.sigsif_apuracao_abate (id_sigsif_apuracao_abate, data_abate, fechamento_data, situacao) "
             "  VALUES (985001, CAST(velmo.sysdate() AS date), velmo.sysdate(), 'F');"
             "COMMIT;");
    const struct {
        const char* nome;
        const char* sql;
        bool fechada;
    } casos[] = {
        {"closed, listing the batch", "INSERT INTO velmo_pcp.sigsif_apuracao_abate_lote VALUES (985001, 985001)", true},
        {"open again (A)", "UPDATE velmo_pcp.sigsif_apuracao_abate SET situacao = 'A' WHERE id_sigsif_apuracao_abate = 985001", false},
        {"F without its closing date",
         "UPDATE velmo_pcp.sigsif_apuracao_abate SET situacao = 'F', fechamento_data = NULL WHERE id_sigsif_apuracao_abate = 985001", false},
        {"closed, of another day",
         "UPDATE velmo_pcp.sigsif_apuracao_abate SET fechamento_data = velmo.sysdate(), data_abate = data_abate - 1 "
         "WHERE id_sigsif_apuracao_abate = 985001",
         false},
        {"closed, listing another batch of the day",
         "UPDATE velmo_pcp.sigsif_apuracao_abate SET data_abate = data_abate + 1 WHERE id_sigsif_apuracao_abate = 985001;"
         "UPDATE velmo_pcp.sigsif_apuracao_abate_lote SET id_lote_abate = 985002",
         false},
        {"that batch paid by the settlement too", "INSERT INTO velmo_pec.acerto_lote (id_acerto, id_lote_abate) VALUES (9681, 985002)", true},
    };
    const QString kRecusa = QStringLiteral("Atenção! Operação não permitida, Data de Abate está fechada na Apuração do Mapa de Abate SIGSIF. "
                                           "Caso seja necessário reabra a apuração.!");
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        adminSql(c.sql);
        EXPECT_EQ(TF_eDoc::apuracaoSigSifFechada(9681), c.fechada);
        EXPECT_EQ(TF_eDoc_Nativo::fechamentoAbateApurado(9681), c.fechada);
        // The cancellation check of the order's authorised return note 9686.
        platform::db::Query selecao(nullptr);
        selecao.SetSql(QStringLiteral("SELECT id_nota_fiscal, situacao, tipo_documento, forma_emissao, numero_documento "
                                      "FROM velmo_nfe.nota_fiscal WHERE id_nota_fiscal = 9686"));
        selecao.Open();
        QSet<long long> ignoradas;
        if (c.fechada) script.Expect("MessageDlg", kRecusa, int(mrOk));
        try {
            edoc::cancelamento::verificaSelecaoNFe(selecao, [] { return short(1); }, TF_eDoc::apuracaoSigSifFechada(9681), false, ignoradas);
            EXPECT_FALSE(c.fechada);
        } catch (const rtl::EAbort&) {
            EXPECT_TRUE(c.fechada);
        }
        EXPECT_TRUE(script.Done());
    }
    EXPECT_FALSE(TF_eDoc::apuracaoSigSifFechada(999999));
}

// One committed row per call with the texts as given; a row the table refuses raises nothing and
// leaves the caller's earlier work in place.
TEST_F(ControleICMSST, TheReturnLogStoresTheObservationAsItIsAndNeverFails) {
    TF_eDoc::Registra_Log_Retorno(QStringLiteral("F_eDoc"), QStringLiteral("insert"), QStringLiteral("Retorno MDFE - d'Ávila; --"));
    EXPECT_EQ(db().scalar("SELECT count(*) FROM velmo.log_velmo WHERE form = 'F_eDoc' AND action = 'insert' "
                          "AND observacao = 'Retorno MDFE - d''Ávila; --' AND usuario <> '' AND data IS NOT NULL")
                  .toInt(),
              1);
    linhas("(1, 900, 985001, 'MR1', 20, 80)");
    platform::db::EmTransacao(base(), [&] {
        db().exec("UPDATE velmo_ven.controle_icmsst_retido SET unidades_disponiveis = 10");
        EXPECT_NO_THROW(TF_eDoc::Registra_Log_Retorno(QStringLiteral("F_eDoc"), QString(150, u'x'), QStringLiteral("Consulta MDFE - 1")));
    });
    EXPECT_EQ(controle(), "1:900:10");
    EXPECT_EQ(db().scalar("SELECT count(*) FROM velmo.log_velmo WHERE observacao = 'Consulta MDFE - 1'").toInt(), 0);
}
