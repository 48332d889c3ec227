// The payable title of a return (kind "Devolução com Título a Pagar") on a clone of the demo, as
// the title's detail commits what it saves: the title takes the return's company, supplier and
// amount and is linked to the return; an entry left without saving links nothing.
#include "AssistenteDevolucaoFixture.h"

#include "fixtures/LayoutCheck.h"
#include "payables/U_Titulo_Pagar.h"

using namespace platform::ui;
using invoicing::TF_DevolucaoMercadoriaAssistente;
using namespace devolucaotest;

namespace {

class DevolucaoTituloPagar : public billingtest::BibliotecaClonada {
protected:
    void SetUp() override {
        BibliotecaClonada::SetUp();
        adminSql(kDevolucao);
        inicia(7);
    }
    // A wizard of this kind past its update, on page 0.
    void inicia(int tipo) {
        if (wiz) wiz->Free();
        tela.tipo_retorno = tipo;
        tela.abre();
        wiz = Form::Create<TF_DevolucaoMercadoriaAssistente>(nullptr);
        wiz->Show();
        wiz->CurrencyEdit1->setText(QStringLiteral("947"));
        wiz->CurrencyEdit1Exit(wiz->CurrencyEdit1);
        wiz->SpeedButton14->Press();
        script.Expect("MessageDlg", "Confirma atualização do pedido?", int(mrYes));
        script.Expect("MessageDlg", "Processamento Concluído!", int(mrOk));
        wiz->B_GerarPedido->Press();
    }
    void TearDown() override {
        if (wiz) wiz->Free();
        tela.fecha();
        BibliotecaClonada::TearDown();
    }
    // The title detail shown next saves a title due on 31/12/2030.
    void gravaTitulo() {
        script.ExpectModal("F_Titulo_Pagar_Detalhe", [](Form& f) {
            auto& d = static_cast<payables::TF_Titulo_Pagar_Detalhe&>(f);
            d.DBEdit_Numero->TypeText(QStringLiteral("DEV-9471"));
            d.DBEdit_Vencimento->TypeText(QStringLiteral("31/12/2030"));
            d.B_Grava->Press();
        });
    }
    std::string links() {
        return valorSql("SELECT COALESCE(string_agg(p.sequencial_titulo_pagar || '/' || t.valor || '/' || t.codigo_fornecedor"
                        " || '/' || t.codigo_empresa_local, ','), '') FROM velmo_ven.devolucao_pedido_pagar p"
                        " JOIN velmo_fin.titulo_pagar t ON t.id_titulo_pagar = p.sequencial_titulo_pagar"
                        " WHERE p.id_devolucao_pedido = " + std::to_string(tela.id_devolucao_pedido));
    }
    TelaDevolucao tela;
    QPointer<TF_DevolucaoMercadoriaAssistente> wiz;
};

}  // namespace

TEST_F(DevolucaoTituloPagar, TheSavedTitlePaysTheReturnBackAndTheWizardConcludes) {
    // An entry left without saving: nothing linked, the road stays open.
    script.ExpectModal("F_Titulo_Pagar_Detalhe", [this](Form& f) {
        script.Expect("MessageDlg", "Dados alterados. Deseja gravar o registro?", int(mrNo));
        f.SetModalResult(mrCancel);
    });
    wiz->SpeedButton2->Press();
    EXPECT_EQ(links(), "");
    EXPECT_EQ(wiz->gerou_titulo, 0);
    EXPECT_EQ(wiz->SpeedButton2->Caption(), QStringLiteral("&Avançar"));
    EXPECT_TRUE(wiz->SpeedButton25->isEnabled());

    QString chave;
    script.ExpectModal("F_Titulo_Pagar_Detalhe", [&chave](Form& f) {
        auto& d = static_cast<payables::TF_Titulo_Pagar_Detalhe&>(f);
        EXPECT_TRUE(d.AtivaOuDesativa);
        EXPECT_FALSE(d.b_parcela->isEnabled());
        EXPECT_EQ(d.DBEdit_Fornecedor->text(), QStringLiteral("947"));
        EXPECT_EQ(d.DBEdit_Razao->text(), QStringLiteral("Açougue Devolve"));
        // The amount with its cents, the emission as a date.
        EXPECT_EQ(d.DBEdit_Valor->text(), QStringLiteral("35,50"));
        EXPECT_EQ(d.DBEdit_Emissao->text(), d.MainTable->FieldByName(QStringLiteral("DATA_EMISSAO")).AsDate().toString(QStringLiteral("dd/MM/yyyy")));
        EXPECT_TRUE(layout::Ok(d));
        chave = d.MainTable->FieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).AsString();
        d.DBEdit_Numero->TypeText(QStringLiteral("DEV-9470"));
        d.DBEdit_Vencimento->TypeText(QStringLiteral("31/12/2030"));
        d.B_Grava->Press();
    });
    wiz->SpeedButton2->Press();
    EXPECT_EQ(links(), chave.toStdString() + "/35.50/947/1");
    EXPECT_EQ(wiz->SpeedButton2->Caption(), QStringLiteral("&Concluir"));
    EXPECT_FALSE(wiz->SpeedButton25->isEnabled());
    EXPECT_FALSE(wiz->B_GerarPedido->isEnabled());
    wiz->SpeedButton2->Press();
    EXPECT_FALSE(wiz->isVisible());
    EXPECT_EQ(tela.assistente_concluido, 1);
}

TEST_F(DevolucaoTituloPagar, ATitleWithoutDueDateOrOfAnUnknownSupplierIsRefusedInPortuguese) {
    const struct {
        const char *caso, *fornecedor, *vencimento, *mensagem;
    } casos[] = {{"sem vencimento", "947", "", "Informe o vencimento do título!"},
                 {"fornecedor desconhecido", "99999", "31/12/2030", "Fornecedor não cadastrado!"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        script.ExpectModal("F_Titulo_Pagar_Detalhe", [&](Form& f) {
            auto& d = static_cast<payables::TF_Titulo_Pagar_Detalhe&>(f);
            d.DBEdit_Numero->TypeText(QStringLiteral("DEV-9472"));
            d.DBEdit_Fornecedor->TypeText(QString::fromLatin1(c.fornecedor));
            if (*c.vencimento) d.DBEdit_Vencimento->TypeText(QString::fromLatin1(c.vencimento));
            script.Expect("MessageDlg", QString::fromUtf8(c.mensagem), int(mrOk));
            d.B_Grava->Press();
            EXPECT_TRUE(d.isVisible());
            script.Expect("MessageDlg", "Dados alterados. Deseja gravar o registro?", int(mrNo));
            f.SetModalResult(mrCancel);
        });
        wiz->SpeedButton2->Press();
        EXPECT_EQ(links(), "");
        EXPECT_EQ(valorSql("SELECT count(*) FROM velmo_fin.titulo_pagar WHERE codigo_fornecedor IN (947, 99999)"), "0");
    }
}

TEST_F(DevolucaoTituloPagar, ClassificationAndReBillingLinkTheirTitleAndLockTheWayBack) {
    // Classification: page 9's "&Título Pagar".
    inicia(6);
    wiz->SpeedButton2->Press();
    ASSERT_EQ(wiz->PageIndex(), 9);
    gravaTitulo();
    wiz->SpeedButton37->Press();
    EXPECT_NE(links(), "");
    EXPECT_FALSE(wiz->SpeedButton33->isEnabled());
    EXPECT_FALSE(wiz->SpeedButton35->isEnabled());
    EXPECT_TRUE(wiz->SpeedButton34->isEnabled());
    EXPECT_FALSE(wiz->SpeedButton25->isEnabled());
    wiz->SpeedButton34->Press();
    EXPECT_EQ(tela.assistente_concluido, 1);

    // Re-billing: page 11's choice "Título a Pagar", then "&Concluir" ends the open wizard too.
    inicia(1);
    wiz->Notebook1->SetPageIndex(11);
    wiz->cxRadioGroup1->Choose(1);
    gravaTitulo();
    wiz->SpeedButton42->Press();
    EXPECT_NE(links(), "");
    EXPECT_EQ(wiz->SpeedButton42->Caption(), QStringLiteral("&Concluir"));
    EXPECT_FALSE(wiz->SpeedButton43->isEnabled());
    wiz->SpeedButton42->Press();
    EXPECT_EQ(tela.assistente_concluido, 1);
    EXPECT_EQ(tela.assistente_aberto, 0);
}
