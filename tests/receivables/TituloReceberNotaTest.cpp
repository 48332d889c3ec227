// A receivable title added by hand to a note of the demo's FRIG plant from the note detail:
// numbered by the note and the count of its titles, with the note's value, linked to the note;
// a note with titles cannot generate them again. The save commits, so on a clone of its own.
#include <gtest/gtest.h>

#include "billing/FaturamentoTeste.h"
#include "frame/U_Telas.h"
#include "invoicing/U_Faturamento_Nota_Saida.h"
#include "invoicing/U_Nota_Faturada.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Screens.h"
#include "receivables/U_Titulo_Receber_Novo.h"
#include "receivables/U_Titulo_Receber_Novo_Detalhe.h"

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
        velmo::executa_faturamento(0);
        ASSERT_TRUE(billing::F_Faturamento.Assigned());
        auto& fat = *billing::F_Faturamento;
        fat.cbFaturados->SetChecked(true);
        fat.B_Localiza->Press();
        ASSERT_TRUE(fat.Q_Romaneio->Locate("SEQUENCIAL_ROMANEIO", demo::RomaneioFaturado));
        F_Nota_Faturada->Show();
        auto& q = *F_Nota_Faturada->Q_Nota_Fiscal;
        bool achou = false;
        for (q.First(); !q.Eof() && !achou; q.Next()) achou = q.FieldByName("SITUACAO").AsString() == "G";
        ASSERT_TRUE(achou);
        q.Prior();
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
        EXPECT_EQ(t.b_gerar_titulos->isEnabled(), antes == 0);
        t.Edit1->setText(QString::fromStdString(especie));
        t.Edit2->setText(QString::fromStdString(agente));
        script.ExpectModal("F_Titulo_Receber_Novo_Detalhe", [&](Form& d) {
            auto& det = static_cast<TF_Titulo_Receber_Novo_Detalhe&>(d);
            EXPECT_EQ(det.DBEdit_Numero->text().toStdString(), numero + "-" + std::to_string(antes + 1));
            EXPECT_FALSE(det.B_Novo->isVisible());
            EXPECT_FALSE(det.AdrockDBRadioGroup1->isEnabled());
            det.B_Grava->Press();
        });
        t.b_adicionar_titulosClick(nullptr);
        // The list shows the new title, and a note with titles generates no more.
        EXPECT_EQ(t.DBGrid4->ViewRowCount(), antes + 1);
        EXPECT_FALSE(t.b_gerar_titulos->isEnabled());
        EXPECT_FALSE(t.Edit1->isEnabled());
        F_Nota_Faturada->Q_Nota_Fiscal->Cancel();
        t.B_Sair->Press();
    });
    F_Nota_Faturada->b_modificaClick(nullptr);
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
        lista->AbreTitulos(1, 9910, "S", "S", "S");
        ASSERT_FALSE(lista->Q_Titulo_Receber->IsEmpty());
        script.ExpectModal("F_Titulo_Receber_Novo_Detalhe", [&](Form& f) { static_cast<TF_Titulo_Receber_Novo_Detalhe&>(f).B_Grava->Press(); });
        lista->B_Altera->Press();
        EXPECT_EQ(valorSql(ligacoes), "1|" + pedido);
    }
    lista->Free();
}
