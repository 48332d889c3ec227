// The freight bills on the pre-printed form, on a clone of the demo (everything commits): the
// preview writes nothing; printing makes the bills' documents, sends the job and only then marks
// them printed; a routine that cannot be called or a printer that refuses the job leaves the
// bills pending without documents.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QItemSelectionModel>
#include <QTableView>

#include "billing/FaturamentoTeste.h"
#include "fixtures/Gabarito.h"
#include "frame/Rotinas.h"
#include "frame/U_Erro.h"
#include "freight/U_Fretes_CTRC.h"
#include "freight/U_Fretes_CTRC_Titulo.h"
#include "platform/print/DotMatrixDialogs.h"
#include "platform/print/DotMatrixPrinter.h"
#include "platform/ui/Controls.h"

using namespace platform::ui;
using freight::TF_Fretes_CTRC;
using freight::TF_Fretes_CTRC_Titulo;

namespace {

// The demo's bills of company 3; the first is related (its payable side is a purchase note).
constexpr long long kFreteColigada = 14001, kFreteEntrega = 14002, kFreteRural = 14003;
const QDate kDiaEmissao(2026, 3, 15);

class ImpressaoCTRC : public billingtest::BibliotecaClonada {
protected:
    void SetUp() override {
        BibliotecaClonada::SetUp();
        // A fixed day, so the form's date does not move; the cases of the form on the two bills.
        adminSql("UPDATE velmo_pec.frete_ctrc SET data_emissao = '2026-03-15', data_retorno = '2026-03-15' "
                 "WHERE id_frete_ctrc BETWEEN 14001 AND 14003;"
                 "UPDATE velmo_pec.frete_ctrc SET endereco_destinatario = 'RUA DA ENTREGA 77', "
                 "cidade_destinatario = 'PONTA GROSSA', uf_destinatario = 'PR', aliquota = 0, base_calculo = 1240.50, "
                 "valor_icms = 148.86, id_entidade_consignatario = 14002, "
                 "endereco_consignatario = 'AVENIDA DOS CONSIGNATARIOS DE CARGAS PERECIVEIS 1500 FUNDOS', "
                 "cidade_consignatario = 'SAO JOSE DOS PINHAIS', uf_consignatario = 'PR', "
                 "observacao = repeat('ABCDEFGHIJ', 38) || E'\\r\\nFIM', numero_rntrc = '12345678', "
                 "seguradora = 'SEGURA MAIS', numero_apolice = 'AP-9', averbacao = 'AV 1', responsavel_seguro = 4 "
                 "WHERE id_frete_ctrc = 14002;"
                 "UPDATE velmo_ven.entidade SET nome = 'CONSIGNATARIA DE CARGAS FRIGORIFICADAS DO SUL E SUDESTE LTDA' "
                 "WHERE id_entidade = 14002;"
                 "INSERT INTO velmo_pec.propriedade_rural (id_propriedade_rural, descricao, endereco, numero, id_entidade, "
                 "inscricao_produtor, cnpj_propriedade) VALUES (14031, 'FAZENDA BOA VISTA', 'ESTRADA DO MATO', 'KM 4', 5, "
                 "'PR-778899', '12345678901') ON CONFLICT DO NOTHING;"
                 "UPDATE velmo_pec.frete_ctrc SET propriedade_rural_destinatario = 1, id_propriedade_destinatario = 14031, "
                 "aliquota = 12, base_calculo = 1366.00, valor_icms = 163.92, observacao = 'carga resfriada' "
                 "WHERE id_frete_ctrc = 14003");
        adminSql("UPDATE velmo.config_velmo SET imprime_ctrc = NULL, gerar_titulo_frete_ctrc = 0");
    }
    void TearDown() override {
        if (lista) lista->Free();
        BibliotecaClonada::TearDown();
    }
    TF_Fretes_CTRC* abre() {
        db().exec("CALL velmo.pkg_velmo__set_empresa(3)");
        lista = Form::Create<TF_Fretes_CTRC>(nullptr);
        lista->Show();
        lista->DataInicial->SetDate(kDiaEmissao);
        lista->FiltrarTipo();
        impressora = lista->findChild<platform::print::DotMatrixPrinter*>("RDprint1");
        return lista;
    }
    void seleciona(const std::vector<long long>& ids) {
        auto& g = *lista->DBGrid1;
        ASSERT_TRUE(lista->Q_Fretes->Locate("ID_FRETE_CTRC", ids.front()));
        std::vector<long long> v;
        for (int i = 0; i < g.ViewRowCount(); ++i) v.push_back(g.ViewValue(i, "ID_FRETE_CTRC").toLongLong());
        g.View()->clearSelection();
        for (long long id : ids) {
            const auto it = std::find(v.begin(), v.end(), id);
            ASSERT_NE(it, v.end()) << id;
            g.View()->selectionModel()->select(g.View()->model()->index(int(it - v.begin()), 0),
                                               QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
    }
    std::string estado(long long id) {
        return valorSql("SELECT concat_ws('|', situacao, (SELECT count(*) FROM velmo_mat.nota_entrada n WHERE n.id_frete_ctrc = f.id_frete_ctrc), "
                        "(SELECT count(*) FROM velmo_fin.titulo_pagar t WHERE t.id_frete_ctrc = f.id_frete_ctrc)) "
                        "FROM velmo_pec.frete_ctrc f WHERE id_frete_ctrc = " + std::to_string(id));
    }
    // The title dialog of a related bill: cost object and account, then OK.
    void dialogoTitulos() {
        script.ExpectModal("F_Fretes_CTRC_Titulo", [](Form& f) {
            auto& d = static_cast<TF_Fretes_CTRC_Titulo&>(f);
            d.ObjetoCustoPagar.Codigo->setText("9911");
            d.ContaPagar.Codigo->setText("31");
            d.B_OK->Press();
        });
    }

    QPointer<TF_Fretes_CTRC> lista;
    platform::print::DotMatrixPrinter* impressora = nullptr;
};

}  // namespace

TEST_F(ImpressaoCTRC, ThePreviewShowsTheFormWithItsPrintButtonOffAndWritesNothing) {
    abre();
    ASSERT_NE(impressora, nullptr);
    seleciona({kFreteEntrega, kFreteRural});
    bool botaoImprime = true;
    QString titulo;
    script.ExpectModal("PreviewImpressora", [&](Form& f) {
        auto& p = static_cast<platform::print::PreviewImpressoraMatricial&>(f);
        botaoImprime = p.B_Imprime->isEnabled();
        titulo = p.windowTitle();
        p.B_Sair->Click();
    });
    lista->B_Visualiza->Press();
    EXPECT_FALSE(botaoImprime);
    // The report's title names the preview, and the print job when printed.
    EXPECT_EQ(titulo, QStringLiteral("Emissão dos Fretes"));
    EXPECT_EQ(impressora->TituloRelatorio, QStringLiteral("Emissão dos Fretes"));
    EXPECT_FALSE(impressora->Enviado());
    ASSERT_EQ(impressora->Paginas().size(), 2u);
    gabarito::Confere("freight/ctrc.dump", impressora->Dump().toUtf8());
    for (long long id : {kFreteEntrega, kFreteRural}) EXPECT_EQ(estado(id), "P|0|0") << id;
}

TEST_F(ImpressaoCTRC, NoSelectionIsRefused) {
    abre();
    lista->DBGrid1->View()->clearSelection();
    script.Expect("MessageDlg", "ATENÇÃO: É necessário selecionar o(s) frete(s) !", int(mrOk));
    lista->B_Print->Press();
    EXPECT_TRUE(impressora->Paginas().empty());
}

TEST_F(ImpressaoCTRC, PrintingMakesTheDocumentsAndMarksTheBillOnlyOnceTheJobWentOut) {
    abre();
    // A configured routine that is not in the library: the message, and nothing generated.
    adminSql("UPDATE velmo.config_velmo SET imprime_ctrc = 'ImprimeCTRCInexistente'");
    seleciona({kFreteColigada});
    script.Expect("MessageDlg",
                  "Não foi possível executar a impressão do(s) Conhecimento(s) de Transportes Rodoviário de Cargas!",
                  int(mrOk));
    lista->B_Print->Press();
    EXPECT_EQ(estado(kFreteColigada), "P|0|0");

    // A printer that refuses the job: the error, the documents of this run undone, the bill pending.
    adminSql("UPDATE velmo.config_velmo SET imprime_ctrc = NULL");
    impressora->ArquivoSaida = QStringLiteral("/nao/existe/ctrc.pdf");
    seleciona({kFreteColigada});
    dialogoTitulos();
    QString erro;
    script.ExpectModal("F_Erro", [&erro](Form& f) {
        erro = static_cast<velmo::TF_Erro&>(f).Memo1->toPlainText();
        static_cast<velmo::TF_Erro&>(f).SpeedButton1->Press();
    });
    Dispatch(lista, [&] { lista->B_Print->Press(); });
    EXPECT_TRUE(erro.contains("Não foi possível gravar a impressão")) << erro.toStdString();
    EXPECT_EQ(estado(kFreteColigada), "P|0|0");

    // A sound job: the purchase note made, the page sent, the bill printed.
    const QString pdf = QDir::temp().filePath(QStringLiteral("velmo_ctrc_%1.pdf").arg(QCoreApplication::applicationPid()));
    impressora->ArquivoSaida = pdf;
    seleciona({kFreteColigada});
    dialogoTitulos();
    lista->B_Print->Press();
    EXPECT_TRUE(impressora->Enviado());
    EXPECT_EQ(estado(kFreteColigada), "I|1|0");
    QFile::remove(pdf);
}

TEST_F(ImpressaoCTRC, TheConferenceReportTakes33RowsAPageAndMarksTheManifestsOnlyWhenItHadRows) {
    adminSql("UPDATE velmo_pec.frete_ctrc SET situacao = 'I' WHERE id_frete_ctrc IN (14001, 14002);"
             "INSERT INTO velmo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, serie, valor_total, codigo_cliente) "
             "SELECT 1490000 + n, 1490000 + n, 3, '1', 100 + n, (SELECT min(codigo_cliente) FROM velmo_fin.cliente) "
             "FROM generate_series(1, 40) n;"
             "INSERT INTO velmo_pec.manifesto_carga (id_manifesto_carga, numero_manifesto, data_emissao, situacao, observacao, "
             "id_frete_ctrc, codigo_empresa) VALUES (148001, 157, '2026-03-15', 'G', 'PRIMEIRO', 14001, 3), "
             "(148002, 158, '2026-03-15', 'G', 'SEGUNDO', 14001, 3), (148003, 159, '2026-03-15', 'G', 'VAZIO', 14002, 3);"
             "INSERT INTO velmo_pec.item_manifesto_carga (id_item_manifesto_carga, sequencial_nota_saida, valor_nota, id_manifesto_carga) "
             "SELECT 1490000 + n, 1490000 + n, 100 + n, CASE WHEN n <= 30 THEN 148001 ELSE 148002 END FROM generate_series(1, 40) n");
    abre();
    lista->CheckBox_Impressos->SetChecked(true);
    lista->FiltrarTipo();
    auto* relatorio = lista->findChild<platform::print::DotMatrixPrinter*>("RDprint");
    ASSERT_NE(relatorio, nullptr);
    auto situacoes = [&] {
        return valorSql("SELECT string_agg(situacao, '' ORDER BY numero_manifesto) FROM velmo_pec.manifesto_carga WHERE id_manifesto_carga >= 148001");
    };
    bool botaoImprime = true;
    auto fechaPreview = [&] {
        script.ExpectModal("PreviewImpressora", [&](Form& f) {
            auto& p = static_cast<platform::print::PreviewImpressoraMatricial&>(f);
            botaoImprime = p.B_Imprime->isEnabled();
            p.B_Sair->Click();
        });
    };

    // A bill whose manifest has no items: nothing written, nothing marked.
    seleciona({kFreteEntrega});
    ASSERT_TRUE(lista->B_ImprimeManifesto->isEnabled());
    lista->B_ImprimeManifesto->Press();
    EXPECT_TRUE(relatorio->Paginas().empty());
    EXPECT_EQ(situacoes(), "GGG");

    seleciona({kFreteColigada});
    ASSERT_TRUE(lista->B_ImprimeManifesto->isEnabled());
    fechaPreview();
    lista->B_ImprimeManifesto->Press();
    EXPECT_FALSE(botaoImprime);
    ASSERT_EQ(relatorio->Paginas().size(), 2u);
    const QString mes = Rotinas::NomeMes(QDate::currentDate().month()).toUpper();
    for (int p = 0; p < 2; ++p) {
        SCOPED_TRACE(p);
        std::vector<int> linhas;
        QString rodape, cabecalhoMes;
        for (const auto& c : relatorio->Paginas()[size_t(p)].chamadas) {
            if (c.coluna == 25) linhas.push_back(c.linha);
            if (c.linha == 45 && c.coluna == 2) rodape = c.texto;
            if (c.linha == 5 && c.coluna == 128) cabecalhoMes = c.texto;
        }
        const int esperadas = p == 0 ? 33 : 7;
        ASSERT_EQ(int(linhas.size()), esperadas);
        EXPECT_EQ(linhas.front(), 9);
        EXPECT_EQ(linhas.back(), 9 + esperadas - 1);
        EXPECT_EQ(rodape, "SEGUNDO");  // the manifest of the page's last row
        EXPECT_FALSE(cabecalhoMes.isEmpty());
    }
    EXPECT_EQ(situacoes(), "IIG");
    EXPECT_EQ(Rotinas::NomeMes(3).toUpper(), "MARÇO");
}
