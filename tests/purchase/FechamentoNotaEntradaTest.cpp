// Closing and reopening a purchase note as a clerk does it: the demo's open note 2501 and closed
// note 2502 opened from the header module, "&Fechar Nota" / "&Reabrir Nota" pressed, the dialogs
// answered; what the screen shows and what the database then holds, and that every refusal
// leaves every table as it was.
#include <gtest/gtest.h>

#include "TelaNotaEntrada.h"
#include "fixtures/Aba.h"
#include "fixtures/CaTeste.h"
#include "fixtures/FakeAutoridade.h"
#include "fixtures/FakeItemNotaEntrada.h"
#include "fixtures/FakeRest.h"
#include "fixtures/NotasAutoridade.h"
#include "platform/os/Folders.h"
#include "platform/rtl/Abort.h"
#include "platform/rtl/ScopeExit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include "frame/U_Erro.h"
#include "frame/U_NotaEntrada.h"
#include "platform/ui/Dialogs.h"
#include "platform/ui/Screens.h"
#include "purchase/U_Nota_Entrada_Detalhe_Novo.h"
#include "purchase/U_Nota_Entrada_Novo.h"

using namespace platform::ui;
using purchase::TF_Nota_Entrada_Detalhe_Novo;
using purchase::TF_Nota_Entrada_Novo;
using D = TF_Nota_Entrada_Detalhe_Novo;

namespace {

// Database ids, not the numbers printed on the notes: 2501 is note 10 and 2502 is note 9 of series
// 1, which is why messages and receptions below speak of 10 and 9.
constexpr long long kNotaAberta = 2501, kNotaFechada = 2502;

// Drives the detail screen over a clone and compares the tables before and after. The usual row of
// a table calls `novoClone`, puts in its own data, takes `imagem`, lets `detalhe` open the note
// and run the steps, then reads the result from the database.
class FechamentoNota : public purchasetest::TelaNotaEntrada {
protected:
    void SetUp() override { novoClone(false); }
    // A fresh clone of the demo with the cases' common rows (each row of a table starts from it).
    void novoClone(bool refaz = true) {
        if (refaz) {
            // The order matters: the module is freed while the database it reads still stands, the
            // dialog service lets go of the script, and then the clone is given up. Skipping this
            // would carry one row's windows and data into the next.
            if (modulo) modulo->Free();
            platform::ui::DialogService::Instance().SetScript(nullptr);
            soltaClone();
        }
        // The batches put in below start in step with their notes: 97001 unfinished like the open
        // 2501, 97002 finished like the closed 2502, so both closing and reopening have a batch to
        // change.
        iniciaClone("t_fechamento_nota_");
        // The demo's webhook service is not what these cases look at.
        adminSql("DELETE FROM velmo_mat.integracao_recurso WHERE id_integracao_api = 9950;"
                 "DELETE FROM velmo_mat.integracao_api WHERE id_integracao_api = 9950;"
                 "UPDATE velmo.config_velmo SET ativa_log_auditoria = 0;"
                 // A return batch of an occurrence bulletin of each note.
                 "INSERT INTO velmo_ven.boletim_ocorrencia_dev (id_boletim_ocorrencia_dev, sequencial_pedido, sequencial_nota_entrada) "
                 "VALUES (97001, 115, 2501), (97002, 115, 2502);"
                 "INSERT INTO velmo_ven.lote_devolucao (id_lote_devolucao, id_boletim_ocorrencia_dev, data_fim_processo, "
                 "usuario_fim_processo) VALUES (97001, 97001, NULL, NULL), (97002, 97002, '2026-12-24', 'FULANO')");
    }
    // This overrides the base's TearDown, so that one has to be called by hand; the fake is
    // removed before the base takes its own things down.
    void TearDown() override {
        fakes::FakeItemNotaEntrada::Remove();
        TelaNotaEntrada::TearDown();
    }
    // What the operation writes: the notes' state, write-off, reimbursement and import mark, the
    // return batches, the receptions, the test's payable and the manifestation history. (The
    // clerk's pending edits are saved before the later checks, as they are before any save.)
    std::string imagem() {
        // A digest, so two states compare as one short string. Each string_agg is ordered by id,
        // without which the same rows could hash differently. Batches and receptions go in as
        // whole rows, but of the payables only 97001, the test's own.
        return valorSql(
            "SELECT md5(concat_ws(' # ', (SELECT string_agg(concat_ws('|', situacao, usuario_baixa_divergencia, data_baixa_divergencia, "
            "justificativa_baixa_divergen, valor_ressarcimento, importada), ',' ORDER BY sequencial_nota_entrada) FROM velmo_mat.nota_entrada n "
            "WHERE sequencial_nota_entrada IN (2501, 2502)), (SELECT string_agg(row_to_json(l)::text, ',' ORDER BY id_lote_devolucao) "
            "FROM velmo_ven.lote_devolucao l), (SELECT string_agg(row_to_json(r)::text, ',' ORDER BY id_recepcao_produto) "
            "FROM velmo_ven.recepcao_produto r), (SELECT string_agg(row_to_json(t)::text, ',' ORDER BY id_titulo_pagar) "
            "FROM velmo_fin.titulo_pagar t WHERE id_titulo_pagar = 97001), (SELECT count(*) FROM velmo_nfe.historico_manifesto)))");
    }
    // The clerk presses the button and answers the one dialog the case expects.
    void pressiona(D& d, const QString& mensagem) {
        // An empty message means the case expects no dialog. The expectation is queued first,
        // because the dialog comes up inside the press.
        if (!mensagem.isEmpty()) script.Expect("MessageDlg", mensagem, int(mrOk));
        d.b_conferir_nota->Press();
    }
};

}  // namespace

TEST_F(FechamentoNota, ClosingThenReopeningTurnsTheCaptionAndTheStateAndTheReturnBatch) {
    adminSql("UPDATE velmo_mat.nota_entrada SET valor_ressarcimento = 0 WHERE sequencial_nota_entrada = 2501");
    detalhe(kNotaAberta, [&](D& d) {
        ASSERT_EQ(d.b_conferir_nota->text(), QStringLiteral("&Fechar Nota"));
        // The same button closes and reopens, its caption following the note's state. Both presses
        // happen in one opening of the screen, so the second starts from what the first left
        // there.
        pressiona(d, QString());
        EXPECT_EQ(nota(kNotaAberta, "situacao"), "F");
        EXPECT_EQ(d.b_conferir_nota->text(), QStringLiteral("&Reabrir Nota"));
        EXPECT_EQ(valorSql("SELECT usuario_fim_processo IS NOT NULL AND data_fim_processo IS NOT NULL FROM velmo_ven.lote_devolucao "
                           "WHERE id_lote_devolucao = 97001"),
                  "t");
        pressiona(d, QString());
        EXPECT_EQ(nota(kNotaAberta, "situacao"), "A");
        EXPECT_EQ(d.b_conferir_nota->text(), QStringLiteral("&Fechar Nota"));
        EXPECT_EQ(d.Tipo_Operacao, QStringLiteral("D"));
        // Both columns are null again: concat_ws skips nulls, so two of them give an empty text
        // without even the separator.
        EXPECT_EQ(valorSql("SELECT concat_ws('|', data_fim_processo, usuario_fim_processo) FROM velmo_ven.lote_devolucao "
                           "WHERE id_lote_devolucao = 97001"),
                  "");
    });
    EXPECT_TRUE(script.Done());
}

TEST_F(FechamentoNota, ReopeningClearsTheWriteOffTheReimbursementTheReceptionAndTheTitlesObservations) {
    // The payable's text ends with the item's observation: 'NF 9 LOTE 7' less 'LOTE 7' leaves 'NF
    // 9'. vencimentos_nota is the link from the note to payable 97001, while the reception carries
    // the note's number 9 and series 1, not its id.
    adminSql("UPDATE velmo_mat.nota_entrada SET usuario_baixa_divergencia = 'FULANO', data_baixa_divergencia = '2026-12-24', "
             "justificativa_baixa_divergen = 'ok', valor_ressarcimento = 12.5 WHERE sequencial_nota_entrada = 2502;"
             "INSERT INTO velmo_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, data_recepcao, nota_entrada, serie, "
             "data_fim_processo, usuario_fim_processo) VALUES (97001, 1, '2026-12-24', 9, '1', '2026-12-24', 'FULANO');"
             "UPDATE velmo_mat.item_entrada SET observacao = 'LOTE 7' WHERE sequencial_nota_entrada = 2502;"
             "INSERT INTO velmo_fin.titulo_pagar (id_titulo_pagar, codigo_empresa, observacao) VALUES (97001, 1, 'NF 9 LOTE 7');"
             "INSERT INTO velmo_mat.vencimentos_nota (sequencial_vencimento, sequencial_titulo_pagar, sequencial_nota_entrada) "
             "VALUES (97001, 97001, 2502)");
    detalhe(kNotaFechada, [&](D& d) {
        ASSERT_EQ(d.b_conferir_nota->text(), QStringLiteral("&Reabrir Nota"));
        pressiona(d, QString());
    });
    // Five columns are read and two come back: the three write-off columns are null and add
    // nothing, while the reimbursement is zero, not null, hence 0.00.
    EXPECT_EQ(nota(kNotaFechada, "situacao, usuario_baixa_divergencia, data_baixa_divergencia, justificativa_baixa_divergen, "
                             "valor_ressarcimento"),
              "A|0.00");
    EXPECT_EQ(valorSql("SELECT concat_ws('|', data_fim_processo, usuario_fim_processo) FROM velmo_ven.recepcao_produto "
                       "WHERE id_recepcao_produto = 97001"),
              "");
    EXPECT_EQ(valorSql("SELECT concat_ws('|', data_fim_processo, usuario_fim_processo) FROM velmo_ven.lote_devolucao "
                       "WHERE id_lote_devolucao = 97002"),
              "");
    EXPECT_EQ(valorSql("SELECT observacao FROM velmo_fin.titulo_pagar WHERE id_titulo_pagar = 97001"), "NF 9");
    // The session is not left in replication mode.
    EXPECT_EQ(valorSql("SELECT COALESCE(NULLIF(current_setting('velmo.modo_replicacao', true), ''), '0')"), "0");
}

TEST_F(FechamentoNota, EachRefusalShowsItsTextAndLeavesEveryTableAsItWas) {
    // The accounting-API refusal stands twice, once for each note, because it holds both on
    // closing and on reopening. The other rows test one direction and use the note in the matching
    // state.
    const struct {
        const char* caso;
        long long nota;
        std::string preparo;
        const char* mensagem;
    } casos[] = {
        {"api contábil", kNotaAberta, "UPDATE velmo_mat.nota_entrada SET importacao_quorvane_api = 7 WHERE sequencial_nota_entrada = 2501",
         "Esse Documento foi importado pela API Contábil e não pode ser Reaberto! Para manutenção utilizar o cadastro de Manutenção "
         "Nota Entrada! "},
        {"api contábil ao reabrir", kNotaFechada,
         "UPDATE velmo_mat.nota_entrada SET importacao_quorvane_api = 7 WHERE sequencial_nota_entrada = 2502",
         "Esse Documento foi importado pela API Contábil"},
        {"sem emissão", kNotaAberta, "UPDATE velmo_mat.nota_entrada SET data_emissao = NULL WHERE sequencial_nota_entrada = 2501",
         "Data de Emissão deve ser preenchida! "},
        {"gerada", kNotaFechada, "UPDATE velmo_mat.nota_entrada SET origem = 'A' WHERE sequencial_nota_entrada = 2502",
         "Essa Nota de Entrada foi gerada automaticamente pelo sistema e não poderá ser reaberta. Por favor Verifique."},
        {"ocorrência pendente", kNotaAberta,
         "UPDATE velmo_mat.nota_entrada_parametros SET utiliza_console_divergencia = 1 WHERE codigo_empresa = 1;"
         "INSERT INTO velmo_mat.ocorrencias_compras (id_ocorrencia_compra, descricao) VALUES (97001, 'Preço divergente');"
         "INSERT INTO velmo_mat.nota_entrada_divergencia (id_nota_entrada_divergencia, sequencial_nota_entrada, tipo, situacao, "
         "descricao) VALUES (97001, 2501, 'A', 'R', 'Preço');"
         "INSERT INTO velmo_mat.nota_entrada_ocorrencia (id_nota_entrada_ocorrencia, sequencial_nota_entrada, id_ocorrencia_compra) "
         "VALUES (97001, 2501, 97001);"
         "INSERT INTO velmo_mat.nota_entrada_ocorr_item (id_nota_entrada_ocorr_item, id_nota_entrada_ocorrencia, "
         "id_nota_entrada_divergencia, situacao) VALUES (97001, 97001, 97001, 'A')",
         "Operação não Permitida!\nFalta a finalização da ocorrência Resolvida pelo Console de Divergência de Compras:\nPreço divergente"},
        {"devolução não cancelada", kNotaFechada,
         "INSERT INTO velmo_mat.nota_devolucao (id_nota_devolucao, sequencial_nota_saida) "
         "SELECT 97001, s.sequencial_nota_saida FROM velmo_mat.nota_saida s WHERE s.id_nota_fiscal IS NOT NULL "
         "ORDER BY 1 LIMIT 1;"
         "INSERT INTO velmo_mat.entrada_nota_devolucao (sequencial_nota_entrada, id_nota_devolucao) VALUES (2502, 97001);"
         "UPDATE velmo_nfe.nota_fiscal SET situacao = 'A' WHERE id_nota_fiscal = (SELECT s.id_nota_fiscal FROM "
         "velmo_mat.nota_devolucao d JOIN velmo_mat.nota_saida s ON s.sequencial_nota_saida = d.sequencial_nota_saida "
         "WHERE d.id_nota_devolucao = 97001)",
         "Atenção! Não é possivel reabrir a Nota, pois a mesma esta vinculada a uma Nota de Devolução.\nPor favor, verifique!"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // The rows do not undo their data, and several insert with the same id 97001, so each
        // starts from a clone of its own.
        novoClone();
        adminSql(c.preparo);
        // Taken after the preparation, whose own changes would otherwise count as the operation's.
        const std::string antes = imagem();
        detalhe(c.nota, [&](D& d) {
            pressiona(d, QString::fromUtf8(c.mensagem));
            // The refusal stops the operation, not the screen: the clerk stays on the note and can
            // correct it.
            EXPECT_TRUE(d.isVisible());
        });
        EXPECT_EQ(imagem(), antes);
    }
}

TEST_F(FechamentoNota, AnInventoryFinishedAfterTheEntryBlocksEitherDirection) {
    // The notes' entry is set to 28/12/2026 (2501) and 24/12/2026 (2502) (the demo's dates follow the run's day);
    // created the same day.
    const struct {
        long long nota;
        // With 1 the inventory's stock base date is compared with the entry, with 0 the end of its
        // count.
        int dataBase;
        // In every row but the last, the date the setting leaves out would give the opposite
        // answer, so reading the wrong one fails the test. In the first, the base of 29/12 refuses
        // although the count ended on 20/12.
        const char *base, *fim;
        // Days are compared, not hours, and the two directions differ on the entry's own day.
        // Closing 2501, entered 28/12, passes a base of 28/12 10:00; reopening 2502, entered
        // 24/12, is refused for a base of 24/12 00:00 and passes one of 23/12 23:00.
        bool recusa;
    } casos[] = {
        {kNotaAberta, 1, "2026-12-29 10:00", "2026-12-20", true},   {kNotaAberta, 1, "2026-12-28 10:00", "2026-12-30", false},
        {kNotaAberta, 0, "2026-12-01", "2026-12-29 08:00", true},   {kNotaAberta, 0, "2026-12-30", "2026-12-28 08:00", false},
        {kNotaFechada, 1, "2026-12-24 00:00", "2026-12-01", true},  {kNotaFechada, 1, "2026-12-23 23:00", "2026-12-30", false},
        {kNotaFechada, 0, "2026-12-01", "2026-12-25 08:00", true},  {kNotaFechada, 0, "2026-12-01", "2026-12-24 10:00", true},
        {kNotaFechada, 0, "2026-12-01", "2026-12-23 08:00", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::to_string(c.nota) + " " + c.base + " " + c.fim);
        novoClone();
        // Creation is put nine hours into the entry's day, so a comparison with it would show: a
        // base of 28/12 10:00 is after 09:00 and still passes on closing. The inventory takes its
        // warehouse and material from the note's own items, so that it concerns the note.
        adminSql("UPDATE velmo_mat.categoria_nota_entrada SET atualiza_estoque_entrada = 'N' WHERE id_categoria_nota_entrada = 2501;"
                 "UPDATE velmo_mat.nota_entrada SET data_entrada = CASE sequencial_nota_entrada WHEN 2501 THEN DATE '2026-12-28' "
                 "ELSE DATE '2026-12-24' END WHERE sequencial_nota_entrada IN (2501, 2502);"
                 "UPDATE velmo_mat.nota_entrada SET data_criacao = data_entrada + interval '9 hours' WHERE sequencial_nota_entrada IN (2501, 2502);"
                 "INSERT INTO velmo_pcp.parametros (codigo_empresa, utiliza_data_base_inventario) VALUES (1, " + std::to_string(c.dataBase) + ");"
                 "INSERT INTO velmo_pcp.inventario (id_inventario, codigo_almoxarifado, situacao, data_base_estoque, data_fim_contagem) "
                 "SELECT 77, i.codigo_almoxarifado, 2, '" + c.base + "', '" + c.fim + "' FROM velmo_mat.item_entrada i "
                 "WHERE i.sequencial_nota_entrada = " + std::to_string(c.nota) + " AND i.codigo_almoxarifado IS NOT NULL LIMIT 1;"
                 "INSERT INTO velmo_pcp.inventario_produto (id_inventario_produto, id_inventario, codigo_material) "
                 "SELECT 77, 77, i.codigo_material FROM velmo_mat.item_entrada i WHERE i.sequencial_nota_entrada = " +
                 std::to_string(c.nota) + " LIMIT 1");
        // An INSERT fed by a SELECT puts in nothing, without an error, when the note has no
        // matching item; the accepted rows would then pass without having tested anything.
        ASSERT_EQ(valorSql("SELECT count(*) FROM velmo_pcp.inventario_produto"), "1");
        const char* acao = c.nota == kNotaAberta ? "Fechar" : "Reabrir";
        const std::string antes = imagem();
        detalhe(c.nota, [&](D& d) {
            pressiona(d, c.recusa ? QStringLiteral("Atenção! Não é possível %1 a Nota pois existe o Inventário 77 finalizado com data "
                                                   "posterior a data de Entrada da Nota.")
                                        .arg(QString::fromLatin1(acao))
                                  : QString());
        });
        // An accepted press has to have turned the state, A to F or F to A; the absence of a
        // dialog alone would not show that.
        if (c.recusa) EXPECT_EQ(imagem(), antes);
        else EXPECT_EQ(nota(c.nota, "situacao"), c.nota == kNotaAberta ? "F" : "A");
    }
}

TEST_F(FechamentoNota, AReopeningIntoAClosedApurationIsRefusedWithItsText) {
    const struct {
        // Each flag closes company 1's period of that tax. Where both are set, one text names both
        // taxes instead of two dialogs coming in turn.
        bool icms, pis;
        const char* mensagem;
    } casos[] = {
        {true, false,
         "Não é possível reabrir a nota porque a Apuração ICMS/IPI deste período já está fechada. Por favor, reabra a apuração para "
         "prosseguir com a reabertura da Nota!"},
        {false, true,
         "Não é possível reabrir a nota porque a Apuração PIS/COFINS deste período já está fechada. Por favor, reabra a apuração para "
         "prosseguir com a reabertura da Nota!"},
        {true, true,
         "Não é possível reabrir a nota porque as Apurações ICMS/IPI e PIS/COFINS deste período já estão fechadas. Por favor, reabra as "
         "apurações para prosseguir com a reabertura da Nota!"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.mensagem);
        // The previous row's closed periods must be gone, or a row that closes one tax would be
        // refused for both.
        novoClone();
        // Open periods, and another company's closed one, never refuse.
        adminSql("INSERT INTO velmo_fis.apuracao_icms (id_apuracao_icms, codigo_empresa, data_inicial, data_final, data_fechamento) "
                 "VALUES (1, 1, '2026-12-01', '2026-12-31', " + std::string(c.icms ? "'2027-01-05'" : "NULL") + "), "
                 "(2, 2, '2026-12-01', '2026-12-31', '2027-01-05');"
                 "INSERT INTO velmo_fis.apuracao_pis_cofins (id_apuracao_pis_cofins, codigo_empresa, data_inicial, data_final, "
                 "data_fechamento) VALUES (1, 1, '2026-12-01', '2026-12-31', " + std::string(c.pis ? "'2027-01-05'" : "NULL") + ")");
        const std::string antes = imagem();
        detalhe(kNotaFechada, [&](D& d) { pressiona(d, QString::fromUtf8(c.mensagem)); });
        EXPECT_EQ(imagem(), antes);
    }
}

TEST_F(FechamentoNota, TheApprovedPayablesOfTheNoteDecideTheReopeningByTheCompanysSettings) {
    const char* recusa =
        "Os títulos a pagar dessa nota já passaram por aprovação financeira! Por favor efetue o cancelamento da aprovação para depois "
        "reabrir a nota!";
    const struct {
        // With `criador` off, an approved payable refuses when its kind needs no approval (first
        // row) and not when it does (third). With it on, the refusal moves to a kind that needs
        // approval and a user who is no approver (fourth to sixth). The last row is the first with
        // `aprova` on, and the note reopens.
        int aprova, criador;
        bool necessita, aprovado, aprovador;
        bool recusado;
    } casos[] = {
        {0, 0, false, true, false, true},  {0, 0, false, false, false, false}, {0, 0, true, true, false, false},
        {0, 1, true, true, false, true},   {0, 1, true, true, true, false},    {0, 1, false, true, false, false},
        {1, 0, false, true, false, false},
    };
    for (const auto& c : casos) {
        // The five settings as digits tell the rows apart in a failure: 00010 is the first row,
        // where only the payable's approval is set.
        SCOPED_TRACE(std::to_string(c.aprova) + std::to_string(c.criador) + std::to_string(c.necessita) + std::to_string(c.aprovado) +
                     std::to_string(c.aprovador));
        novoClone();
        // The approver is known by the database login, so the employee row has to carry that same
        // name, in upper case.
        const std::string usuario = valorSql("SELECT upper(session_user)");
        // The INSERT with ON CONFLICT DO NOTHING makes sure the parameter row exists, as the
        // UPDATE after it would change nothing without one. The rest hangs together by id 97001:
        // the payable's kind points to the approval type, the level to that type, and the
        // hierarchy row joins the level to the employee. That last row goes in only for
        // `aprovador`; without it the user approves nothing.
        adminSql("UPDATE velmo.config_velmo SET aprovacao_pagamento = 1;"
                 "INSERT INTO velmo_fin.parametros (codigo_empresa) VALUES (1) ON CONFLICT DO NOTHING;"
                 "UPDATE velmo_fin.parametros SET aprova_titulo_fechamento_nota = " + std::to_string(c.aprova) +
                 ", permite_aprovacao_criador = " + std::to_string(c.criador) + " WHERE codigo_empresa = 1;"
                 "INSERT INTO velmo_ger.tipo_alcada (id_tipo_alcada, descricao) VALUES (97001, 'Compras');"
                 "INSERT INTO velmo_ger.alcada (id_alcada, id_tipo_alcada) VALUES (97001, 97001);"
                 "UPDATE velmo_fin.especie_titulo SET necessita_aprovacao = " + std::to_string(c.necessita ? 1 : 0) +
                 ", id_tipo_alcada = 97001 WHERE sequencial_especie_titulo = 9601;"
                 "INSERT INTO velmo_fin.titulo_pagar (id_titulo_pagar, codigo_empresa, sequencial_especie_titulo, origem, "
                 "situacao_aprovacao) VALUES (97001, 1, 9601, 'M', " + std::string(c.aprovado ? "'A'" : "'N'") + ");"
                 "INSERT INTO velmo_mat.vencimentos_nota (sequencial_vencimento, sequencial_titulo_pagar, sequencial_nota_entrada) "
                 "VALUES (97001, 97001, 2502);" +
                 (c.aprovador ? "INSERT INTO velmo_rh.funcionario (codigo_funcionario, username, nome) VALUES (97001, '" + usuario +
                                    "', 'Aprovador');"
                                    "INSERT INTO velmo_ger.alcada_hierarquia (id_alcada_hierarquia, id_alcada, codigo_funcionario, tipo) "
                                    "VALUES (97001, 97001, 97001, 'A')"
                              : std::string()));
        const std::string antes = imagem();
        detalhe(kNotaFechada, [&](D& d) { pressiona(d, c.recusado ? QString::fromUtf8(recusa) : QString()); });
        if (c.recusado) EXPECT_EQ(imagem(), antes);
        else EXPECT_EQ(nota(kNotaFechada, "situacao"), "A");
    }
}

TEST_F(FechamentoNota, TheSuppliersDocumentIsCheckedAtTheAuthorityAndTheOperationConfirmedOnce) {
    QTemporaryDir exe;
    kitFiscal(exe);
    // Declared after the folder, so it is destroyed first: the kit is undone while its folder
    // still exists, also when an ASSERT leaves the test early.
    rtl::ScopeExit fim{[] { semKitFiscal(); }};
    // The note's own supplier key, which its save checks against the note.
    const std::string chave = valorSql("SELECT chave_acesso FROM velmo_mat.nota_entrada WHERE sequencial_nota_entrada = 2501");
    const std::string cancelada = "Nota de Entrada 10, Chave de Acesso " + chave +
                                  " não pode ser fechada, pois encontra-se com a situação na sefaz de CANCELADA!";
    using Docs = std::vector<std::string>;
    // A summary with situation 1 lets the note close; 2 and 3 refuse it with the same text. Where
    // two documents come back the last decides: after the same authorised summary, event 110110
    // still closes and 110111 refuses. A CTE goes to a service of its own and sends no
    // manifestation. With the check off, or for another kind, the authority is not asked.
    const struct {
        const char* caso;
        const char* especie;
        int valida;
        Docs documentos;
        // Two answers other than 0 are tried: 573, a repeated event, counts as done and the note
        // closes, while 999 refuses the closing and its reason goes into the dialog.
        int evento;  // the authority's answer to the manifestation (0: registered)
        std::string mensagem;
        const char* situacao;  // of the note afterwards
        const char* servicos;  // the services asked, in order
        // CANCELADA is expected in the rows where the closing is refused: this mark has to outlast
        // the refusal.
        const char* mde;       // the distribution row's situation afterwards
    } casos[] = {
        {"sem docZip", "NFE", 1, {}, 0, "", "F", "NFeDistribuicaoDFe NFeRecepcaoEvento4", ""},
        {"resumo autorizado", "NFE", 1, {fakes::FakeAutoridade::ResumoNFe(chave, 1)}, 0, "", "F",
         "NFeDistribuicaoDFe NFeRecepcaoEvento4", ""},
        {"resumo denegado", "NFE", 1, {fakes::FakeAutoridade::ResumoNFe(chave, 2)}, 0, cancelada, "A", "NFeDistribuicaoDFe",
         "CANCELADA"},
        {"resumo cancelado", "NFE", 1, {fakes::FakeAutoridade::ResumoNFe(chave, 3)}, 0, cancelada, "A", "NFeDistribuicaoDFe",
         "CANCELADA"},
        {"carta de correção por último", "NFE", 1,
         {fakes::FakeAutoridade::ResumoNFe(chave, 1), fakes::FakeAutoridade::EventoProcessado(chave, "110110")}, 0, "", "F",
         "NFeDistribuicaoDFe NFeRecepcaoEvento4", ""},
        {"cancelamento por último", "NFE", 1,
         {fakes::FakeAutoridade::ResumoNFe(chave, 1), fakes::FakeAutoridade::EventoProcessado(chave, "110111")}, 0, cancelada, "A",
         "NFeDistribuicaoDFe", "CANCELADA"},
        {"manifestação recusada", "NFE", 1, {}, 999,
         "Nota de Entrada 10, Chave de Acesso " + chave + " não pode ser manifestada pelo seguinte motivo: Rejeição: código 999!", "A",
         "NFeDistribuicaoDFe NFeRecepcaoEvento4", ""},
        {"evento repetido", "NFE", 1, {}, 573, "", "F", "NFeDistribuicaoDFe NFeRecepcaoEvento4", ""},
        {"conhecimento", "CTE", 1, {}, 0, "", "F", "CTeConsultaV4", ""},
        {"sem validação", "NFE", 0, {}, 0, "", "F", "", ""},
        {"outra espécie", "NF", 1, {}, 0, "", "F", "", ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        novoClone();
        // A fresh authority: it remembers the events it registered.
        fakes::FakeAutoridade autoridade;
        empresaNaAutoridade(autoridade);
        adminSql("UPDATE velmo.config_velmo SET valida_situacao_ne_fechamento = " + std::to_string(c.valida) + ";"
                 "UPDATE velmo_mat.nota_entrada SET especie = '" + c.especie + "', chave_acesso = '" + chave +
                 "' WHERE sequencial_nota_entrada = 2501;"
                 "INSERT INTO velmo_fis.mde_consultaretorno (chave, codigo_empresa) VALUES ('" + chave + "', 1)");
        // The clerk works in another company: the confirmation is the note's company's.
        db().exec("CALL velmo.pkg_velmo__set_empresa(:e)", {{"e", 3}});
        autoridade.distribuicao(chave, c.documentos);
        if (c.evento) autoridade.roteiroEvento(chave, c.evento);
        // Whatever the preparation asked of the authority is dropped, so the list compared below
        // holds the closing's requests alone.
        autoridade.limpaRequisicoes();
        detalhe(kNotaAberta, [&](D& d) { pressiona(d, QString::fromStdString(c.mensagem)); }, 1);
        EXPECT_EQ(nota(kNotaAberta, "situacao"), c.situacao);
        std::string servicos;
        // The services are joined in the order asked, so the text checks both which were called
        // and that the status query comes before the manifestation.
        for (const auto& r : autoridade.requisicoes()) {
            servicos += (servicos.empty() ? "" : " ") + r.servico;
            if (r.servico == "NFeRecepcaoEvento4") {
                EXPECT_EQ(r.servidor, "AN");
                // The session was set to company 3 above, and this CNPJ is company 1's: the check
                // fails if the message is built from the session's company instead of the note's.
                EXPECT_NE(r.mensagem.find("<CNPJ>12345678000195</CNPJ>"), std::string::npos) << r.mensagem;
                EXPECT_NE(r.mensagem.find("<tpEvento>210200</tpEvento>"), std::string::npos);
                EXPECT_NE(r.mensagem.find("<cOrgao>91</cOrgao>"), std::string::npos);
                EXPECT_EQ(r.mensagem.find("<xJust>"), std::string::npos);
                EXPECT_NE(r.cStat, "215");
                EXPECT_NE(r.cStat, "297");
            }
            if (r.servico == "NFeDistribuicaoDFe") {
                // State and CNPJ are searched as one run of text, which also fixes their order and
                // that nothing stands between them.
                EXPECT_NE(r.mensagem.find("<cUFAutor>41</cUFAutor><CNPJ>12345678000195</CNPJ>"), std::string::npos) << r.mensagem;
                EXPECT_NE(r.cStat, "215");
            }
        }
        EXPECT_EQ(servicos, c.servicos);
        // True when an event was sent and not refused, so 573 counts as well as 0. The rows
        // refused on the status send no event, and their history stays empty.
        const bool confirmada = std::string(c.servicos).find("Evento") != std::string::npos && c.evento != 999;
        EXPECT_EQ(valorSql("SELECT count(*) FROM velmo_nfe.historico_manifesto WHERE evento = '1' AND chave_acesso = '" + chave + "'"),
                  confirmada ? "1" : "0");
        EXPECT_EQ(valorSql("SELECT COALESCE(situacao_nfe, '') FROM velmo_fis.mde_consultaretorno WHERE chave = '" + chave + "'"), c.mde);
        if (!confirmada || std::string(c.situacao) != "F") continue;
        // Reopened and closed again, the note is confirmed no second time.
        detalhe(kNotaAberta, [&](D& d) { pressiona(d, QString()); }, 1);
        // The press before this one reopened the note and the next closes it again; clearing in
        // between leaves only the second closing to look at. Its single request shows that the
        // status is asked once more and the event is not.
        autoridade.limpaRequisicoes();
        detalhe(kNotaAberta, [&](D& d) { pressiona(d, QString()); }, 1);
        EXPECT_EQ(nota(kNotaAberta, "situacao"), "F");
        ASSERT_EQ(autoridade.requisicoes().size(), 1u);
        EXPECT_EQ(autoridade.requisicoes().front().servico, "NFeDistribuicaoDFe");
    }
}

TEST_F(FechamentoNota, ANoteTheXmlImportJustWroteClosesWithoutTheAuthorityAndWithoutItsIssueDate) {
    fakes::FakeAutoridade autoridade;
    // Points the fiscal calls at the fake, so a request that should not happen is recorded and
    // fails the test instead of passing unseen.
    qputenv("VELMO_FISCAL_AUTORIDADE", QByteArray::fromStdString(autoridade.base()));
    // An environment variable outlives the test within the process, so it is unset on any way out.
    rtl::ScopeExit fim{[] { qunsetenv("VELMO_FISCAL_AUTORIDADE"); }};
    // Two things that concern a clerk's closing are set on purpose: the missing issue date, which
    // has its own text among the refusals above, and an NFE note with the status check on, which
    // would ask the authority.
    adminSql("UPDATE velmo.config_velmo SET valida_situacao_ne_fechamento = 1;"
             "UPDATE velmo_mat.nota_entrada SET especie = 'NFE', data_emissao = NULL, chave_acesso = '" +
             fakes::ChaveNumero(4712).toStdString() + "' WHERE sequencial_nota_entrada = 2501;"
             "INSERT INTO velmo_fis.mde_consultaretorno (chave, codigo_empresa) VALUES ('" + fakes::ChaveNumero(4712).toStdString() + "', 1)");
    // The import closes the note it wrote, no clerk at the screen.
    abreModulo();
    // The result tells whether a divergence was found, not whether the note closed; false is the
    // good outcome here, and the state is read from the database.
    EXPECT_FALSE(modulo->FechaNotaImportada(1, kNotaAberta));
    // A global, so it has to be down again for the notes a clerk closes afterwards in the same
    // session.
    EXPECT_FALSE(velmo::NotaGeradaPorXML);
    EXPECT_FALSE(modulo->Detalhe()->isVisible());
    EXPECT_EQ(nota(kNotaAberta, "situacao"), "F");
    EXPECT_TRUE(autoridade.requisicoes().empty());
    EXPECT_EQ(valorSql("SELECT count(*) FROM velmo_nfe.historico_manifesto WHERE chave_acesso = '" + fakes::ChaveNumero(4712).toStdString() + "'"),
              "0");
}

TEST_F(FechamentoNota, TheImportsClosingReadsNoListOnlyATabShowsWhileTheClerkSeesThemOnTheirTabs) {
    adminSql("INSERT INTO velmo_mat.nota_entrada_anexos (id_nota_entrada_anexos, sequencial_nota_entrada, descricao, nome_arquivo) "
             "VALUES (5570, 2501, 'Romaneio do fornecedor', 'romaneio.pdf')");
    abreModulo();
    EXPECT_FALSE(modulo->FechaNotaImportada(1, kNotaAberta));
    EXPECT_EQ(nota(kNotaAberta, "situacao"), "F");
    // The detail form the import used stays alive and hidden, so its queries can be looked at
    // after the closing.
    D* oculta = modulo->Detalhe();
    ASSERT_TRUE(oculta);
    EXPECT_FALSE(oculta->isVisible());
    const std::pair<const char*, platform::db::Query*> listas[] = {
        {"anexos", oculta->Q_NotaEntradaAnexos},           {"outros impostos", oculta->Q_Outra_Tributacao},
        {"tipos de documento", oculta->Q_TipoDocRelacionados}, {"tipos de ligação", oculta->qryTipoLigacao},
        {"grupos de tensão", oculta->qryGrupoTensao},        {"recepção física", oculta->Q_DivergenciaRecepcaoFisica},
        {"recepção física detalhada", oculta->Q_DivergenciaRecepcaoFisicaDet}};
    // Active tells whether the query is open, so a list that was read and came back empty would
    // not pass for one left unread.
    for (const auto& [nome, lista] : listas) EXPECT_FALSE(lista->Active()) << nome;

    // Reopened and shown, the note lists its attachment once the clerk goes to their tab.
    adminSql("UPDATE velmo_mat.nota_entrada SET situacao = 'A' WHERE sequencial_nota_entrada = 2501");
    detalhe(kNotaAberta, [&](D& d) {
        // Showing the note is not enough to open this list: the query is still closed here, and
        // the click on the tab is what opens it.
        EXPECT_FALSE(d.Q_NotaEntradaAnexos->Active());
        ASSERT_TRUE(testes::clicaAba(d.tabAnexos));
        ASSERT_EQ(d.view_Anexos->ViewRowCount(), 1);
        EXPECT_EQ(d.view_Anexos->ViewText(0, QStringLiteral("DESCRICAO")), QStringLiteral("Romaneio do fornecedor"));
        EXPECT_EQ(d.view_Anexos->ViewText(0, QStringLiteral("NOME_ARQUIVO")), QStringLiteral("romaneio.pdf"));
    });
}

TEST_F(FechamentoNota, AWebhookFailingInTheSaveLeavesTheNoteAsItWasAndSavesItWithoutThePost) {
    fakes::FakeRest peer;
    // HTTP 200 on purpose: the failure is told by the status in the body, and a client that looked
    // at the HTTP code alone would take it for success.
    peer.route("POST", "/Reclassificacao", fakes::FakeRest::Answer{200, R"({"status":"Erro","message":"estoque bloqueado"})"});
    // The integration's address is the fake peer's, so the post lands there. The reception ids are
    // the note ids plus 94500, 2501 giving 97001 and 2502 giving 97002, and the item rows inserted
    // after them rely on those two values.
    adminSql("INSERT INTO velmo_mat.integracao_api (id_integracao_api, nome, url) VALUES (9850, 'QuorvaneWebhooks', '" + peer.base() + "');"
             "INSERT INTO velmo_mat.integracao_recurso (id_integracao_recurso, id_integracao_api, nome, stored_procedure) "
             "VALUES (9850, 9850, 'Reclassificacao', 'Reclassificacao');"
             "INSERT INTO velmo_mat.item_entrada_composto (id_item_entrada_composto, sequencial_item_entrada, codigo_material, "
             "id_conta_corrente_estoque, quantidade, peso) VALUES (97001, 25021, '25004', 2501, 1, 1.5) ON CONFLICT DO NOTHING;"
             // What the post carries: the receptions of notes 10 and 9 brought the piece 2504 of the
             // compositions whose parents the notes bring (without one the client has nothing to post).
             "INSERT INTO velmo_ven.produto (sequencial_produto, codigo_produto, descricao, unidade_medida, codigo_material) "
             "VALUES (97002, 97002, 'Contra Filé', 'KG', '25002');"
             "INSERT INTO velmo_ven.composicao (id_composicao, sequencial_produto, sequencial_produto_filho, quantidade) "
             "VALUES (97001, 2501, 2504, 2), (97002, 97002, 2504, 2);"
             "INSERT INTO velmo_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, data_recepcao, nota_entrada, serie, "
             "codigo_fornecedor, data_fim_processo, usuario_fim_processo) SELECT sequencial_nota_entrada + 94500, 1, velmo.sysdate(), "
             "nota_entrada, serie, codigo_fornecedor, '2026-12-24', 'FULANO' FROM velmo_mat.nota_entrada "
             "WHERE sequencial_nota_entrada IN (2501, 2502);"
             "INSERT INTO velmo_ven.item_recepcao_produto (id_item_recepcao_produto, id_recepcao_produto, sequencial_produto, peso, "
             "quantidade, codigo_almoxarifado) VALUES (97001, 97001, 2504, 1.5, 3, 2501), (97002, 97002, 2504, 1.5, 3, 2501);"
             "UPDATE velmo_mat.nota_entrada SET usuario_baixa_divergencia = 'FULANO', data_baixa_divergencia = '2026-12-24', "
             "justificativa_baixa_divergen = 'ok', valor_ressarcimento = 12.5 WHERE sequencial_nota_entrada = 2502");
    // Both rows run on one clone: each has to leave its note as it was, so there is nothing to
    // reset between them.
    const struct {
        long long nota;
        const char* operacao;  // what the post announced
        const char* legenda;   // the button afterwards
        // The open note shows a lone A because its other four fields are null; the closed one
        // keeps the write-off put in above, which a completed reopening would have cleared.
        const char* estado;    // the note's fields afterwards
    } casos[] = {
        {kNotaAberta, "insert", "&Fechar Nota", "A"},
        {kNotaFechada, "delete", "&Reabrir Nota", "F|FULANO|2026-12-24 00:00:00|ok|12.50"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.operacao);
        // The peer keeps the requests of both rows, so the count before the press is subtracted.
        const size_t antes = peer.requests().size();
        const std::string lotes = imagem();
        QString erro;
        detalhe(c.nota, [&](D& d) {
            // The text is copied before the window is closed, into a variable outside the lambda,
            // because it is checked after the screen has been left.
            script.ExpectModal("F_Erro", [&erro](Form& f) {
                erro = static_cast<velmo::TF_Erro&>(f).Memo1->toPlainText();
                static_cast<velmo::TF_Erro&>(f).SpeedButton1->Press();
            });
            d.b_conferir_nota->Press();
            EXPECT_TRUE(d.isVisible());
            EXPECT_EQ(d.b_conferir_nota->text(), QString::fromLatin1(c.legenda));
            // The failed save must leave the dataset in edit, so the clerk can go on with the same
            // record.
            EXPECT_EQ(d.MainTable->State(), platform::db::DataSetState::Edit);
        });
        EXPECT_TRUE(erro.contains(QStringLiteral("Erro ao comunicar com o WebHooks estoque bloqueado"))) << erro.toStdString();
        // One post and no retry; the assertion also keeps back() below from being called on an
        // empty list.
        ASSERT_EQ(peer.requests().size() - antes, 1u);
        EXPECT_NE(peer.requests().back().body.find("\"" + std::string(c.operacao) + "\""), std::string::npos) << peer.requests().back().body;
        EXPECT_EQ(nota(c.nota, "situacao, usuario_baixa_divergencia, data_baixa_divergencia, justificativa_baixa_divergen, "
                               "valor_ressarcimento"),
                  c.estado);
        // The writes that go with the save went back with it.
        EXPECT_EQ(imagem(), lotes);
        // The replication setting has to be off after a failure too, when the save is cut short. A
        // setting that was not made reads as null and an undone one may read as empty; both count
        // as '0' here.
        EXPECT_EQ(valorSql("SELECT COALESCE(NULLIF(current_setting('velmo.modo_replicacao', true), ''), '0')"), "0");
    }
}

TEST_F(FechamentoNota, TheConsoleAndTheBulletinsChecksRefuseOrMarkTheImportAndTheComplementIsLinked) {
    const char* complemento =
        "Operação não Permitida!\nEmpresas que utilizam o Console de Divergências de Compras de Suprimentos deverão possuir uma "
        "Ocorrência \ndo Tipo \"Nota Entrada x Físico\", e Operação igual a \"ACEITAR E SOLICITAR NF COMPLEMENTO\" Resolvida pelo "
        "Console \nde Divergência de Compras de Suprimento e que esteja Aprovada!";
    // Note 2501 completes note 9 of series 1 (2502), whose "note against physical" occurrence asks
    // for a complement; `aprovada` settles it.
    const auto console = [](bool aprovada) {
        // The occurrence hangs on 2502, the note completed, while the category and the complement
        // fields are 2501's: the check has to get from one to the other by number 9 and series 1.
        // A null data_aprovacao is what keeps the occurrence open.
        return std::string(
                   "UPDATE velmo_mat.nota_entrada_parametros SET utiliza_console_divergencia = 1 WHERE codigo_empresa = 1;"
                   "UPDATE velmo_mat.categoria_nota_entrada SET nota_complemento = 1 WHERE id_categoria_nota_entrada = 2501;"
                   "UPDATE velmo_mat.nota_entrada SET nota_complemento = 9, serie_complemento = '1' WHERE sequencial_nota_entrada = 2501;"
                   "INSERT INTO velmo_mat.ocorrencias_compras (id_ocorrencia_compra, descricao, tipo_divergencia, tipo_operacao) "
                   "VALUES (97001, 'Peso a menor', 'NF', 'C');"
                   "INSERT INTO velmo_mat.nota_entrada_divergencia (id_nota_entrada_divergencia, sequencial_nota_entrada, tipo, situacao, "
                   "descricao) VALUES (97001, 2502, 'O', 'R', 'Peso');"
                   "INSERT INTO velmo_mat.nota_entrada_ocorrencia (id_nota_entrada_ocorrencia, sequencial_nota_entrada, id_ocorrencia_compra, "
                   "data_aprovacao) VALUES (97001, 2502, 97001, ") +
               (aprovada ? "'2026-12-24'" : "NULL") +
               ");"
               "INSERT INTO velmo_mat.nota_entrada_ocorr_item (id_nota_entrada_ocorr_item, id_nota_entrada_ocorrencia, "
               "id_nota_entrada_divergencia, situacao) VALUES (97001, 97001, 97001, 'A');";
    };
    // The bulletin of note 2501 weighs its return, and the reception of note 10 weighed 0.5 of 1.5 kg.
    const std::string recepcao =
        "UPDATE velmo_mat.categoria_nota_entrada SET solicitar_boletim_ocorrencia = 1 WHERE id_categoria_nota_entrada = 2501;"
        "INSERT INTO velmo_ven.motivo_devolucao_venda (codigo_motivo_devolucao_venda, descricao, quebra_peso) VALUES (97001, 'Quebra', 1);"
        "UPDATE velmo_ven.boletim_ocorrencia_dev SET codigo_motivo_devolucao_venda = 97001 WHERE id_boletim_ocorrencia_dev = 97001;"
        "UPDATE velmo_ven.parametros SET limite_quebra_peso = 5 WHERE codigo_empresa = 1;"
        "INSERT INTO velmo_ven.recepcao_produto (id_recepcao_produto, codigo_empresa, data_recepcao, nota_entrada, serie, codigo_fornecedor) "
        "SELECT 97001, 1, velmo.sysdate(), 10, '1', codigo_fornecedor FROM velmo_mat.nota_entrada WHERE sequencial_nota_entrada = 2501;"
        "INSERT INTO velmo_ven.item_recepcao_produto (id_item_recepcao_produto, id_recepcao_produto, sequencial_produto, peso, quantidade) "
        "VALUES (97001, 97001, 2501, 0.5, 1);";
    // On the import the two checks part ways: the open complement still refuses and also sets the
    // mark, while a reception difference no longer stops the closing and only sets it. Closed from
    // the screen, the note is refused in both cases and the mark stays false.
    const struct {
        const char* caso;
        // The reception rows try both sides of the limit of 5, read as a percentage: 0.5 of 1.5 kg
        // is two thirds short and counts as a difference, while 1.48 is 0.02 short, about 1.3
        // percent, and passes.
        std::string preparo;
        bool importacao;
        const char* mensagem;  // "" closes
        const char* situacao;
        bool divergencia;      // the import's mark
        const char* vinculo;   // the origin occurrence's complement note afterwards
    } casos[] = {
        {"complemento com ocorrência aberta", console(false), false, complemento, "A", false, ""},
        {"complemento com ocorrência aberta na importação", console(false), true, complemento, "A", true, ""},
        {"complemento aprovado", console(true), false, "", "F", false, "2501"},
        {"recepção com diferença", recepcao, false,
         "Existe divergência, por favor verificar na aba conferência, detalhes da recepção física (Diferença)!", "A", false, ""},
        {"recepção com diferença na importação", recepcao, true, "", "F", true, ""},
        {"recepção sem diferença",
         recepcao + "UPDATE velmo_ven.item_recepcao_produto SET peso = 1.48 WHERE id_item_recepcao_produto = 97001", false, "", "F",
         false, ""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        novoClone();
        adminSql(c.preparo);
        const std::string antes = imagem();
        bool marcada = false;
        if (c.importacao) {
            // The import closes the note it wrote; a refusal reaches it as an abort.
            abreModulo();
            if (*c.mensagem) script.Expect("MessageDlg", QString::fromUtf8(c.mensagem), int(mrOk));
            try {
                marcada = modulo->FechaNotaImportada(1, kNotaAberta);
                // Reached only when the call returned, so a row that expects a text must not get
                // here; the check in the handler below is the opposite one.
                EXPECT_FALSE(*c.mensagem);
            } catch (const rtl::EAbort&) {
                EXPECT_TRUE(*c.mensagem);
                // An abort leaves no return value, so the mark is read from the detail form, which
                // is still there.
                marcada = modulo->Detalhe()->encontrouDivergencia;
            }
            EXPECT_TRUE(script.Done());
        } else {
            detalhe(kNotaAberta, [&](D& d) {
                pressiona(d, QString::fromUtf8(c.mensagem));
                marcada = d.encontrouDivergencia;
            });
        }
        EXPECT_EQ(nota(kNotaAberta, "situacao"), c.situacao);
        EXPECT_EQ(marcada, c.divergencia);
        // A row that closes the note changes the image by design, so it is compared only where the
        // note stayed open.
        if (*c.situacao == 'A') EXPECT_EQ(imagem(), antes);
        // The link is written on the occurrence of 2502 and holds 2501's id. The reception rows
        // have no occurrence 97001: string_agg over no rows is null, and COALESCE turns it into
        // the empty text those rows expect.
        EXPECT_EQ(valorSql("SELECT COALESCE(string_agg(CAST(sequencial_nota_complemento AS text), ','), '') FROM "
                           "velmo_mat.nota_entrada_ocorrencia WHERE id_nota_entrada_ocorrencia = 97001"),
                  c.vinculo);
    }
}

TEST_F(FechamentoNota, AnImportedNoteGetsItsTaxLinesAgainAndLosesItsImportMarkWhenItsReturnWasCancelled) {
    // A line the generation made, one typed by hand; a return note tied to 2501 in state `nfe`.
    adminSql("UPDATE velmo_mat.nota_entrada SET importada = 1 WHERE sequencial_nota_entrada = 2501;"
             "INSERT INTO velmo_fis.tributacao_entrada (id_tributacao_entrada, sequencial_nota_entrada, tipo_imposto, tipo_tributacao, "
             "codigo_natureza_operacao, base_calculo, aliquota, imposto_creditado, origem) VALUES "
             "(97001, 2501, 1, 1, 1102, 1, 1, 1, 'A'), (97002, 2501, 1, 2, 1102, 45, 0, 0, 'M');"
             "INSERT INTO velmo_mat.nota_devolucao (id_nota_devolucao, sequencial_nota_saida) "
             "SELECT 97001, s.sequencial_nota_saida FROM velmo_mat.nota_saida s WHERE s.id_nota_fiscal IS NOT NULL ORDER BY 1 LIMIT 1;"
             "INSERT INTO velmo_mat.entrada_nota_devolucao (sequencial_nota_entrada, id_nota_devolucao) VALUES (2501, 97001);"
             "UPDATE velmo_nfe.nota_fiscal SET situacao = 'C' WHERE id_nota_fiscal = (SELECT s.id_nota_fiscal FROM "
             "velmo_mat.nota_devolucao d JOIN velmo_mat.nota_saida s ON s.sequencial_nota_saida = d.sequencial_nota_saida "
             "WHERE d.id_nota_devolucao = 97001)");
    detalhe(kNotaAberta, [&](D& d) { pressiona(d, QString()); });
    // The import mark falls to 0 with the return note tied to 2501 in state 'C'. Among the
    // refusals above, a return in state 'A' stops the reopening of 2502 instead.
    EXPECT_EQ(nota(kNotaAberta, "situacao, importada"), "F|0");
    // The generated line was made again from the items; the typed one stays.
    EXPECT_EQ(valorSql("SELECT count(*) FROM velmo_fis.tributacao_entrada WHERE sequencial_nota_entrada = 2501 AND id_tributacao_entrada = 97001"),
              "0");
    // The two lines differ in `origem`, 'A' for generated and 'M' for typed. Looking them up by id
    // shows that the generated line was replaced, not changed in place, and that the typed one is
    // the same row.
    EXPECT_EQ(valorSql("SELECT count(*) FROM velmo_fis.tributacao_entrada WHERE sequencial_nota_entrada = 2501 AND id_tributacao_entrada = 97002"),
              "1");
    // More than one generated line stands where the test put in one, so the new lines are not a
    // mere copy of the old.
    EXPECT_EQ(valorSql("SELECT count(*) > 1 FROM velmo_fis.tributacao_entrada WHERE sequencial_nota_entrada = 2501 AND origem = 'A'"), "t");
}

TEST_F(FechamentoNota, TheDemosNfeNoteClosesAgainstTheAuthorityWithTheCheckOnAndReopensOpen) {
    QTemporaryDir exe;
    kitFiscal(exe);
    rtl::ScopeExit fim{[] { semKitFiscal(); }};
    fakes::FakeAutoridade autoridade;
    empresaNaAutoridade(autoridade);
    // As the main job has it.
    adminSql("UPDATE velmo.config_velmo SET valida_situacao_ne_fechamento = 1");
    detalhe(3390, [&](D& d) {
        ASSERT_EQ(d.b_conferir_nota->text(), QStringLiteral("&Fechar Nota"));
        pressiona(d, QString());
        EXPECT_EQ(d.b_conferir_nota->text(), QStringLiteral("&Reabrir Nota"));
        pressiona(d, QString());
        EXPECT_EQ(d.b_conferir_nota->text(), QStringLiteral("&Fechar Nota"));
        // The description shown for the state has to follow it without the note being opened
        // again.
        EXPECT_EQ(d.Campo("DESCRICAO_SITUACAO").AsString(), QStringLiteral("Aberta"));
    });
    EXPECT_EQ(nota(3390, "situacao"), "A");
    // The list covers the closing and the reopening together: its two requests are those of one
    // closing, so the reopening asks nothing of the authority.
    std::string servicos;
    for (const auto& r : autoridade.requisicoes()) servicos += (servicos.empty() ? "" : " ") + r.servico;
    EXPECT_EQ(servicos, "NFeDistribuicaoDFe NFeRecepcaoEvento4");
    // The confirmation stays in the history after the reopening, as one row: undoing the closing
    // does not withdraw it.
    EXPECT_EQ(valorSql("SELECT count(*) FROM velmo_nfe.historico_manifesto WHERE evento = '1' AND "
                       "chave_acesso = '41261225010001000148550010000033901000033907'"),
              "1");
}
