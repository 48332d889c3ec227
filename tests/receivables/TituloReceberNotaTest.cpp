// A receivable title added by hand to a note of the demo's FRIG plant from the note detail:
// numbered by the note and the count of its titles, with the note's value, linked to the note;
// a note with titles cannot generate them again. The save commits, so on a clone of its own.
#include <gtest/gtest.h>

#include "billing/FaturamentoTeste.h"
#include "fixtures/Aba.h"
#include "fixtures/Parametros.h"
#include "frame/U_Telas.h"
#include "invoicing/NotasDaCargaFaturada.h"
#include "invoicing/U_Faturamento_Nota_Saida.h"
#include "invoicing/U_Nota_Faturada.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Screens.h"
#include "receivables/U_Titulo_Receber_Novo.h"
#include "receivables/U_Titulo_Receber_Novo_Detalhe.h"
#include "receivables/AbreTitulo.h"

using namespace platform::ui;
using invoicing::F_Nota_Faturada;
using invoicing::TF_Faturamento_Nota_Saida;
using receivables::TF_Titulo_Receber_Novo_Detalhe;

class TituloDaNota : public billingtest::BibliotecaClonada {
protected:
    void SetUp() override {
        BibliotecaClonada::SetUp();
        executaSql("INSERT INTO velmo_rh.funcionario (codigo_funcionario, username, nome, alterar_nota_saida,"
                   " cancelar_pedido) VALUES (9851, upper(session_user), 'Faturista', 1, 1);");
        invoicing::RegistraNotaFaturada();
        invoicing::RegistraFaturamentoNotaSaida();
        receivables::RegistraTituloReceberNovo();
        // Notes are changed by hand only where the plant bills by hand.
        executaSql(parametros::sistema("faturamento_manual", 1));
        notasteste::MostraNotasDaCargaFaturada();
        if (HasFatalFailure()) return;
        // The first generated note of the load.
        ASSERT_TRUE(notasteste::clicaNota([](platform::db::DataSet& q) { return q.FieldByName("SITUACAO").AsString() == "G"; }));
        auto& q = *F_Nota_Faturada->Q_Nota_Fiscal;
        nota = q.FieldByName("SEQUENCIAL_NOTA_SAIDA").AsString().toStdString();
        numero = q.FieldByName("NOTA_SAIDA").AsString().toStdString();
    }
    void TearDown() override {
        for (const char* t : {velmo::telas::kFaturamentoNotaSaida, velmo::telas::kTituloReceberNovo})
            ScreenRegistry::Unregister(QString::fromLatin1(t));
        BibliotecaClonada::TearDown();
    }
    std::string nota, numero;
};

TEST_F(TituloDaNota, AHandAddedTitleIsTheNoteNumberAndNextCountForTheNotesValue) {
    const int antes = std::stoi(valorSql(
        "SELECT count(*) FROM velmo_fin.relacionamento_titulo_receber WHERE sequencial_nota_saida = " + nota));
    const std::string agente = valorSql("SELECT min(codigo_representante) FROM velmo_fin.representante");
    const std::string especie = valorSql("SELECT min(id_especie_cobranca) FROM velmo_fin.especie_cobranca");
    // The collection species gives the title its title species and commitment.
    executaSql("INSERT INTO velmo_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao)"
               " VALUES (9871, 'DMC', 'Duplicata mercantil');"
               "UPDATE velmo_fin.especie_cobranca SET sequencial_especie_titulo = 9871, codigo_empenho = 1101"
               " WHERE id_especie_cobranca = " + especie);
    const std::string valor = valorSql("SELECT valor_total FROM velmo_mat.nota_saida WHERE sequencial_nota_saida = " + nota);
    script.ExpectModal("F_Faturamento_Nota_Saida", [&](Form& f) {
        auto& t = static_cast<TF_Faturamento_Nota_Saida&>(f);
        ASSERT_TRUE(testes::clicaAba(t.TS_Titulos));
        EXPECT_EQ(t.b_gerar_titulos->isEnabled(), antes == 0);
        t.Edit1->TypeText(QString::fromStdString(especie));
        t.Edit2->TypeText(QString::fromStdString(agente));
        script.ExpectModal("F_Titulo_Receber_Novo_Detalhe", [&](Form& d) {
            auto& det = static_cast<TF_Titulo_Receber_Novo_Detalhe&>(d);
            EXPECT_EQ(det.DBEdit_Numero->text().toStdString(), numero + "-" + std::to_string(antes + 1));
            EXPECT_FALSE(det.B_Novo->isVisible());
            EXPECT_FALSE(det.AdrockDBRadioGroup1->isEnabled());
            det.B_Grava->Press();
        });
        ASSERT_TRUE(t.b_adicionar_titulos->Press());
        // The list shows the new title, and a note with titles generates no more.
        EXPECT_EQ(t.DBGrid4->ViewRowCount(), antes + 1);
        EXPECT_FALSE(t.b_gerar_titulos->isEnabled());
        EXPECT_FALSE(t.Edit1->isEnabled());
        t.B_Sair->Press();
        EXPECT_FALSE(t.isVisible());
    });
    ASSERT_TRUE(F_Nota_Faturada->b_modifica->Press());
    EXPECT_EQ(valorSql("SELECT t.valor || '|' || t.origem || '|' || t.sequencial_especie_titulo || '|' || t.codigo_especie"
                       " || '|' || t.codigo_empenho FROM velmo_fin.titulo_receber t"
                       " JOIN velmo_fin.relacionamento_titulo_receber r ON r.sequencial_titulo_receber = t.sequencial_titulo_receber"
                       " WHERE r.sequencial_nota_saida = " + nota + " AND t.numero_titulo = '" + numero + "-" +
                       std::to_string(antes + 1) + "'"),
              valor + "|F|9871|DMC|1101");
}

TEST_F(TituloDaNota, AStoredTitleSavedWhileTheNoteIsShownIsLinkedToItOnceWithTheNotesOrder) {
    auto& n = *F_Nota_Faturada->Q_Nota_Fiscal;
    const std::string pedido = n.FieldByName("SEQUENCIAL_PEDIDO").AsString().toStdString();
    auto* lista = Form::Create<receivables::TF_Titulo_Receber_Novo>(nullptr);
    const std::string ligacoes = "SELECT count(*) || '|' || coalesce(max(CAST(sequencial_pedido AS varchar)), '')"
                                 " FROM velmo_fin.relacionamento_titulo_receber WHERE sequencial_titulo_receber = 9910"
                                 " AND sequencial_nota_saida = " + nota;
    for (int vez = 0; vez < 2; ++vez) {
        SCOPED_TRACE(vez);
        tituloreceberteste::abreTitulo(script, *lista, 9910, [](TF_Titulo_Receber_Novo_Detalhe& d) { d.B_Grava->Press(); });
        EXPECT_EQ(valorSql(ligacoes), "1|" + pedido);
    }
    lista->Free();
}
