// The purchase-note list's other actions on a clone of the demo: the spreadsheet export of the
// notes grid, the positioning from a freight CT-e row, and the operations no control binds,
// called on the note the clerk picked: printing through the configured routine, the receipt after
// the user's password, and the cancellation with what it undoes.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>

#include <libpq-fe.h>

#include "TelaNotaEntrada.h"
#include "fixtures/Aba.h"
#include "fixtures/Gabarito.h"
#include "fixtures/Grade.h"
#include "fixtures/PdfTexto.h"
#include "invoicing/NFeHandOff.h"
#include "frame/U_Impressao.h"
#include "frame/U_Login_Confirmacao.h"
#include "frame/U_Preview.h"
#include "platform/db/Database.h"
#include "platform/rtl/ScopeExit.h"
#include "platform/ui/Application.h"
#include "platform/ui/Dialogs.h"
#include "purchase/U_Nota_Entrada_Impressao.h"

using namespace platform::ui;

namespace {

// What the configured print routine of the test was called with.
struct Chamada {
    QObject* dono = nullptr;
    platform::print::DotMatrixPrinter* impressora = nullptr;
    double chave = 0;
    int vezes = 0;
} chamada;
void rotinaTeste(QObject* dono, platform::print::DotMatrixPrinter* impressora, double chave) {
    chamada = {dono, impressora, chave, chamada.vezes + 1};
}
void exportaTeste(void* a, void* b, double c) { velmo::impressao::chamaD(&rotinaTeste, a, b, c); }
// Another document's routine under a name the configuration may hold by mistake.
void exportaOutra(void*, void*) { ++chamada.vezes; }
const velmo::RotinaImpressao kRotinasTeste[] = {
    {"ex_impressao_nota_entrada_teste", velmo::FormaArgumentos::D, reinterpret_cast<void (*)()>(&exportaTeste), velmo::TipoDocumento::NotaEntrada},
    {"ex_impressao_nota_saida_teste_entrada", velmo::FormaArgumentos::B, reinterpret_cast<void (*)()>(&exportaOutra), velmo::TipoDocumento::NotaSaida},
};

class AcoesNotaEntrada : public purchasetest::TelaNotaEntrada {
protected:
    void SetUp() override {
        iniciaClone("t_acoes_nota_");
        velmo::RegistraRotinasImpressao(kRotinasTeste, std::size(kRotinasTeste));
        chamada = {};
    }
    // The list as the clerk widens it, the note picked with a click.
    purchase::TF_Nota_Entrada_Novo& naNota(qint64 chave) {
        auto& t = abreModulo();
        EXPECT_TRUE(testes::clicaLinhaCom(t.view_NotasEntrada, *t.Q_Nota_Entrada, QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"), chave));
        return t;
    }
    void parametrosNFe(int utiliza, int ambiente, int emissor) {
        adminSql("UPDATE velmo_ven.parametros SET utiliza_nfe = " + std::to_string(utiliza) + ", identificacao_ambiente_nfe = " +
                 std::to_string(ambiente) + ", tipo_emissor = " + std::to_string(emissor) + " WHERE codigo_empresa = 1");
    }
    void confirmaImpressao(bool ok) {
        script.ExpectModal("F_Nota_Entrada_Impressao", [ok](Form& f) {
            auto& d = static_cast<purchase::TF_Nota_Entrada_Impressao&>(f);
            (ok ? d.B_OK : d.B_Cancela)->Press();
        });
    }
    std::string nota4583() {
        return valorSql(
            "SELECT concat_ws('|', n.situacao, (SELECT string_agg(concat(t.id_titulo_pagar, ':', COALESCE(CAST(t.sequencial_nota_entrada AS text), '-')), ',' "
            "ORDER BY t.id_titulo_pagar) FROM velmo_fin.titulo_pagar t WHERE t.id_titulo_pagar IN (45831, 45832)), "
            "(SELECT count(*) FROM velmo_mat.vencimentos_nota v WHERE v.sequencial_nota_entrada = 4583), "
            "(SELECT string_agg(c.origem, ',' ORDER BY c.origem) FROM velmo_mat.nota_entrada_custo c WHERE c.sequencial_nota_entrada = 4583)) "
            "FROM velmo_mat.nota_entrada n WHERE n.sequencial_nota_entrada = 4583");
    }
    // The same, read by another session: what is committed.
    std::string nota4583Gravada() {
        PGresult* r = PQexec(admin, "SELECT situacao FROM velmo_mat.nota_entrada WHERE sequencial_nota_entrada = 4583");
        const std::string s = PQntuples(r) ? PQgetvalue(r, 0, 0) : "";
        PQclear(r);
        return s;
    }
    // An operation no control binds, run as the program that calls it runs an event: through the
    // dispatcher, which shows what fails.
    static void executa(purchase::TF_Nota_Entrada_Novo& t, void (purchase::TF_Nota_Entrada_Novo::*operacao)(QObject*)) {
        platform::ui::Dispatch(&t, [&] { (t.*operacao)(&t); });
    }
    static constexpr const char* kIntacta = "A|45831:4583,45832:4583|2|A,M";
};

TEST_F(AcoesNotaEntrada, TheNotesGridGoesToASpreadsheetOnlyWhenItHasRows) {
    QTemporaryDir pasta;
    auto& t = naNota(4580);
    const QString arquivo = pasta.filePath(QStringLiteral("notas.xls"));
    script.Expect("SaveDialog", {}, arquivo);
    script.Expect("MessageDlg", QString::fromUtf8("Exportação do grid concluída."), int(mrOk));
    ASSERT_TRUE(t.btn_ExportaExcelNotaEntrada->Press());
    EXPECT_TRUE(script.Done());
    // The old format's name is written as the spreadsheet the library writes.
    EXPECT_GT(QFileInfo(pasta.filePath(QStringLiteral("notas.xlsx"))).size(), 0);
    EXPECT_FALSE(QFile::exists(arquivo));
    // An empty list: no file is asked for.
    t.Word_Search->TypeText(QStringLiteral("999999999"));
    t.btnLocaliza->Press();
    ASSERT_TRUE(t.Q_Nota_Entrada->IsEmpty());
    const size_t antes = script.shown.size();
    t.btn_ExportaExcelNotaEntrada->Press();
    EXPECT_EQ(script.shown.size(), antes);
}

TEST_F(AcoesNotaEntrada, PositioningFromAFreightCteOpensItsNoteListsItOrShowsItsSupplierDocument) {
    adminSql("UPDATE velmo_ven.parametros SET ativar_integracao_multi_cte = 1 WHERE codigo_empresa = 1");
    const std::string chave = "41261298765432000105570010000042801000042800";
    const struct {
        const char* caso;
        const char* situacao;  // of the note with the CT-e's key; null: none
        bool abreNota;
    } casos[] = {{"no note", nullptr, false}, {"open note", "A", true}, {"closed note", "F", false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        adminSql("DELETE FROM velmo_mat.nota_entrada WHERE sequencial_nota_entrada = 4590");
        if (c.situacao)
            adminSql("INSERT INTO velmo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, data_emissao, "
                     "data_entrada, codigo_fornecedor, id_categoria_nota_entrada, situacao, origem, codigo_indice, codigo_modelo_documento, "
                     "total_produtos, valor_total, tipo_frete, conferida, importada, tipo_documentos_relacionados, chave_acesso) "
                     "VALUES (4590, 1, 4280, '1', 'CTe', date_trunc('day', velmo.sysdate()) - interval '100 days', "
                     "date_trunc('day', velmo.sysdate()) - interval '100 days', 2501, 2701, '" +
                     std::string(c.situacao) + "', 'M', 1, '57', 96.40, 96.40, 'C', 'N', 1, 'NE', '" + chave + "')");
        auto& t = abreModulo();
        // The clerk's own search, which the positioning gives back.
        t.ComboCampo->Choose(t.ComboCampo->findText(QStringLiteral("Nome Emitente")));
        t.Word_Search->TypeText(QStringLiteral("FRIO"));
        ASSERT_TRUE(testes::clicaAba(t.tsMultiCte));
        ASSERT_TRUE(testes::clicaLinhaMostrando(t.grd_MultiCTE, QStringLiteral("CTE_CHAVE_ACESSO"), QString::fromStdString(chave)));
        qint64 aberta = 0;
        if (c.abreNota)
            script.ExpectModal("F_Nota_Entrada_Detalhe_Novo", [&](Form& f) {
                auto& d = static_cast<purchase::TF_Nota_Entrada_Detalhe_Novo&>(f);
                aberta = d.MainTable->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).AsInteger();
                sai(d);
            });
        ASSERT_TRUE(t.btnPosicinarInconcistencia->Press());
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(t.pgPrincipal->ActivePage(), c.situacao ? t.tsNotasEntrada : t.tsImportacaoXML);
        if (c.situacao) {
            // The note is found by the key whatever its date.
            EXPECT_EQ(t.Q_Nota_Entrada->RecordCount(), 1);
            EXPECT_EQ(t.Q_Nota_Entrada->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).AsInteger(), 4590);
        }
        EXPECT_EQ(aberta, c.abreNota ? 4590 : 0);
        EXPECT_EQ(t.ComboCampo->Text(), QStringLiteral("Nome Emitente"));
        EXPECT_EQ(t.ComboOperador->Text(), QStringLiteral("Contendo"));
        EXPECT_EQ(t.Word_Search->text(), QStringLiteral("FRIO"));
    }
    // A search that fails on the way leaves the clerk's search as it was too.
    auto& t = abreModulo();
    t.Word_Search->TypeText(QStringLiteral("4280"));
    ASSERT_TRUE(testes::clicaAba(t.tsMultiCte));
    ASSERT_TRUE(testes::clicaLinhaMostrando(t.grd_MultiCTE, QStringLiteral("CTE_CHAVE_ACESSO"), QString::fromStdString(chave)));
    adminSql("ALTER TABLE velmo_nfe.historico_manifesto RENAME TO historico_manifesto_fora");
    QString erro;
    esperaErro(erro);
    t.btnPosicinarInconcistencia->Press();
    EXPECT_TRUE(script.Done());
    EXPECT_FALSE(erro.isEmpty());
    EXPECT_EQ(t.ComboCampo->Text(), QStringLiteral("Documento"));
    EXPECT_EQ(t.Word_Search->text(), QStringLiteral("4280"));
    adminSql("ALTER TABLE velmo_nfe.historico_manifesto_fora RENAME TO historico_manifesto");
}

TEST_F(AcoesNotaEntrada, PrintingCallsTheConfiguredRoutineWithTheNotesKeyOrSaysWhyNot) {
    const QString naoImprimiu = QString::fromUtf8("Não foi possível executar a impressão da nota!");
    const QString semCategoria = QString::fromUtf8("Não foi possível gerar o arquivo NF-e!\rA opção Imprime notas do cadastro de Categoria de nota "
                                                   "de entrada, codigo 2701, deve ser marcada.");
    const struct {
        const char* caso;
        int utilizaNfe, ambiente;
        const char* rotina;  // the configured name; null: none
        bool confirma;
        std::vector<QString> mensagens;
        int chamadas;
    } casos[] = {
        {"dialog cancelled", 0, 1, "ex_impressao_nota_entrada_teste", false, {}, 0},
        {"no routine configured", 0, 1, nullptr, true, {naoImprimiu}, 0},
        {"a name the library does not have", 0, 1, "ex_impressao_nota_entrada_outra", true, {naoImprimiu}, 0},
        {"another document's routine", 0, 1, "ex_impressao_nota_saida_teste_entrada", true, {naoImprimiu}, 0},
        {"the configured routine, name trimmed", 0, 1, "  ex_impressao_nota_entrada_teste ", true, {}, 1},
        {"NF-e in production, category without printing", 1, 1, "ex_impressao_nota_entrada_teste", true, {semCategoria}, 0},
        {"NF-e in homologation: the warning, then the routine", 1, 2, "ex_impressao_nota_entrada_teste", true, {semCategoria}, 1},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        chamada = {};
        parametrosNFe(c.utilizaNfe, c.ambiente, 2);
        adminSql(c.rotina ? "UPDATE velmo.config_velmo SET imprime_nota_entrada = '" + std::string(c.rotina) + "'"
                          : "UPDATE velmo.config_velmo SET imprime_nota_entrada = NULL");
        auto& t = naNota(4580);
        confirmaImpressao(c.confirma);
        for (const QString& m : c.mensagens) script.Expect("MessageDlg", m, int(mrOk));
        executa(t, &purchase::TF_Nota_Entrada_Novo::b_imprime_notaClick);
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(chamada.vezes, c.chamadas);
        if (c.chamadas) {
            EXPECT_EQ(chamada.dono, &t);
            EXPECT_EQ(chamada.impressora, t.RDprint);
            EXPECT_EQ(chamada.chave, 4580.0);
        }
        script.shown.clear();
    }
    // Nothing went to the selection table: the key is the routine's argument.
    EXPECT_EQ(valorSql("SELECT count(*) FROM velmo.clausula_in"), "0");
}

TEST_F(AcoesNotaEntrada, TheReceiptPrintsOnlyAfterThePasswordWithTheUserAndTheCopiesChosen) {
    adminSql("UPDATE velmo_mat.nota_entrada SET data_emissao = '2026-12-01', data_entrada = '2026-12-02' WHERE sequencial_nota_entrada = 4583;"
             "UPDATE velmo_rh.funcionario SET nome = 'Comprador Demonstração' WHERE codigo_funcionario = 2501");
    QTemporaryDir pasta;
    const QString pdf = pasta.filePath(QStringLiteral("recibo.pdf"));
    // The confirmation's test connection goes where the host's session goes.
    auto& base = platform::db::Database::byName(QStringLiteral("Data_Base"));
    const QStringList antes = base.params;
    base.params = {QStringLiteral("SERVER NAME=") + QString::fromStdString(sessaoClone)};
    rtl::ScopeExit volta{[&] { base.params = antes; }};
    auto& t = naNota(4583);
    const QString usuario = QString::fromStdString(valorSql("SELECT upper(session_user)"));
    auto login = [&](bool confirma) {
        script.ExpectModal("F_Login_Confirmacao", [&, confirma](Form& f) {
            auto& l = static_cast<velmo::TF_Login_Confirmacao&>(f);
            // The current user is the one confirming: only the password is typed.
            EXPECT_FALSE(l.Usuario->isEnabled());
            EXPECT_EQ(l.Usuario->text(), usuario);
            l.Senha->TypeText(QStringLiteral("senha"));
            (confirma ? l.B_OK : l.B_Cancela)->Press();
        });
    };
    // Given up at the password, or at the printer: nothing printed.
    login(false);
    executa(t, &purchase::TF_Nota_Entrada_Novo::b_reciboClick);
    login(true);
    script.ExpectPrint(false);
    executa(t, &purchase::TF_Nota_Entrada_Novo::b_reciboClick);
    EXPECT_TRUE(script.Done());
    EXPECT_FALSE(QFile::exists(pdf));
    // Confirmed, two copies chosen.
    login(true);
    script.ExpectPrint(true, [&](QPrinter& p) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(pdf);
        p.setCopyCount(2);
    });
    executa(t, &purchase::TF_Nota_Entrada_Novo::b_reciboClick);
    EXPECT_TRUE(script.Done());
    const QString texto = testpdf::textoDoPdf(pdf);
    EXPECT_EQ(texto.count(u'\f'), 2) << texto.toStdString();
    EXPECT_TRUE(texto.contains(usuario));
    QString pagina = texto.section(u'\f', 0, 0);
    pagina.replace(usuario, QStringLiteral("<USUARIO>"));
    gabarito::Confere(QStringLiteral("purchase/recibo_nota_4583.txt"), pagina.toUtf8());
}

TEST_F(AcoesNotaEntrada, TheSingleNoteReportShowsTheListsCurrentNoteWithItsItems) {
    adminSql("UPDATE velmo_mat.nota_entrada SET data_emissao = '2026-11-03', data_entrada = '2026-11-04' WHERE sequencial_nota_entrada = 3770");
    auto& t = naNota(3770);
    QStringList pagina;
    script.ExpectModal("F_Rel_Nota_Entrada_Unica", [&](Form& f) {
        auto& r = static_cast<purchase::TF_Rel_Nota_Entrada_Unica&>(f);
        script.ExpectModal("F_Preview", [&](Form& p) {
            pagina = r.Relatorio->TextosDaPagina(0);
            EXPECT_EQ(r.Relatorio->TotalPaginas(), 1);
            static_cast<velmo::TF_Preview&>(p).B_Sair->Press();
        });
        r.B_Visualizar->Press();
        r.B_Sair->Press();
    });
    executa(t, &purchase::TF_Nota_Entrada_Novo::BtnImprime1Click);
    EXPECT_TRUE(script.Done());
    // The note screen's main dataset is the list's, on the note picked.
    EXPECT_EQ(t.Detalhe()->MainTable, t.Q_Nota_Entrada);
    gabarito::Confere(QStringLiteral("purchase/nota_entrada_3770.txt"), pagina.join(u'\n').toUtf8() + '\n');
}

TEST_F(AcoesNotaEntrada, CancellingUndoesTheNotesTitlesAndCostsInItsOwnTransaction) {
    const QString pergunta = QStringLiteral("Confirma o cancelamento da Nota de Entrada? ");
    // The company's own NF-e in production is cancelled by the issuer.
    parametrosNFe(1, 1, 1);
    adminSql("INSERT INTO velmo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, tipo_documento, sequencial_nota, emitente) "
             "VALUES (45831, 1, 0, 4583, 0)");
    {
        auto& t = naNota(4583);
        script.Expect("MessageDlg", QStringLiteral("Para cancelar a(s) nota(s) selecionada(s) utilize o Emissor Velmo."), int(mrOk));
        executa(t, &purchase::TF_Nota_Entrada_Novo::b_cancela_notaClick);
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(nota4583(), kIntacta);
    }
    // An outgoing note's e-document under the same key is not this note's.
    adminSql("UPDATE velmo_nfe.nota_fiscal SET tipo_documento = 1 WHERE id_nota_fiscal = 45831");
    {
        auto& t = naNota(4583);
        script.Expect("MessageDlg", pergunta, int(mrNo));
        executa(t, &purchase::TF_Nota_Entrada_Novo::b_cancela_notaClick);
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(nota4583(), kIntacta);
    }
    // A paid title of the note refuses it; nothing changes.
    adminSql("UPDATE velmo_fin.titulo_pagar SET data_pagamento = velmo.sysdate() WHERE id_titulo_pagar = 45831");
    {
        auto& t = naNota(4583);
        script.Expect("MessageDlg", pergunta, int(mrYes));
        QString erro;
        esperaErro(erro);
        executa(t, &purchase::TF_Nota_Entrada_Novo::b_cancela_notaClick);
        EXPECT_TRUE(script.Done());
        EXPECT_TRUE(erro.contains(QString::fromUtf8("Não é possível cancelar a Nota de Entrada: o título 4583-1 já foi pago."))) << erro.toStdString();
        EXPECT_EQ(nota4583(), kIntacta);
    }
    adminSql("UPDATE velmo_fin.titulo_pagar SET data_pagamento = NULL WHERE id_titulo_pagar = 45831");
    // Inside a transaction someone else opened, the cancellation is part of it: not committed.
    {
        auto& t = naNota(4583);
        executaSql("BEGIN");
        script.Expect("MessageDlg", pergunta, int(mrYes));
        executa(t, &purchase::TF_Nota_Entrada_Novo::b_cancela_notaClick);
        EXPECT_TRUE(script.Done());
        EXPECT_EQ(PQtransactionStatus(conn), PQTRANS_INTRANS);
        EXPECT_EQ(nota4583Gravada(), "A");
        executaSql("ROLLBACK");
        EXPECT_EQ(nota4583(), kIntacta);
    }
    // Yes: the note cancelled, its own title gone, the advance let go, the generated cost line gone
    // and the typed one kept; committed, and the list back on the note.
    auto& t = naNota(4583);
    script.Expect("MessageDlg", pergunta, int(mrYes));
    executa(t, &purchase::TF_Nota_Entrada_Novo::b_cancela_notaClick);
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(nota4583(), "C|45832:-|0|M");
    EXPECT_EQ(nota4583Gravada(), "C");
    EXPECT_EQ(PQtransactionStatus(conn), PQTRANS_IDLE);
    EXPECT_EQ(t.Q_Nota_Entrada->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).AsInteger(), 4583);
    EXPECT_EQ(t.Q_Nota_Entrada->FieldByName(QStringLiteral("SITUACAO")).AsString(), QStringLiteral("C"));
}

// The company issues the NF-e of its own incoming note of supplies: printing the note writes the
// legacy NF-e text of the purchase note, as the hand-off of kind "ES" does.
class ImpressaoNFeNotaEntrada : public nfe_teste::HandOffCom<nfe_teste::kNFeEntradaSuprimento> {
protected:
    void TearDown() override {
        if (modulo) modulo->Free();
        HandOffCom::TearDown();
    }
    QPointer<purchase::TF_Nota_Entrada_Novo> modulo;
};

TEST_F(ImpressaoNFeNotaEntrada, WithTheCategorysPrintingTheNoteGoesToTheNFeTextFile) {
    executaSql("INSERT INTO velmo_mat.categoria_nota_entrada (id_categoria_nota_entrada, descricao, imprime_nota_devolucao) "
               "VALUES (4471, 'COMPRA DE LENHA', 1);"
               "UPDATE velmo_mat.nota_entrada SET id_categoria_nota_entrada = 4471 WHERE sequencial_nota_entrada = 4471;"
               "INSERT INTO velmo.empresas_permitidas (usuario, codigo_empresa) VALUES (upper(session_user), 4401) ON CONFLICT DO NOTHING");
    modulo = Form::Create<purchase::TF_Nota_Entrada_Novo>(nullptr);
    modulo->Show();
    // The note as the note screen's caller puts the list on it.
    modulo->AbreNotas(4401, 4471);
    ASSERT_EQ(modulo->Q_Nota_Entrada->FieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).AsInteger(), 4471);
    script.ExpectModal("F_Nota_Entrada_Impressao", [](Form& f) { static_cast<purchase::TF_Nota_Entrada_Impressao&>(f).B_OK->Press(); });
    const QString nome = "NFe_555-555_" + usuario + "_15122026093045.txt";
    script.Expect("MessageDlg", "Arquivo " + nome + " gerado com sucesso!\rSalvo em: " + pasta.path(), int(mrOk));
    platform::ui::Dispatch(modulo, [this] { modulo->b_imprime_notaClick(modulo); });
    EXPECT_TRUE(script.Done());
    EXPECT_EQ(arquivos(), QStringList{nome});
    EXPECT_EQ(nfe_teste::NFeLe(pasta.filePath(nome)), nfe_teste::NFeGolden(QStringLiteral("entrada_suprimento_555.txt")));
}

}  // namespace
