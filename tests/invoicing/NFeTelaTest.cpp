// The NF-e hand-off as the reprint runs it: the notes of a load under key 1, the text emitter's
// file and archive, the notes left without text in their dialog, and the web emitter's conference
// report and page.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>

#include "NFeHandOff.h"
#include "fixtures/LayoutCheck.h"
#include "fixtures/NavegadorFalso.h"
#include "frame/U_Preview.h"
#include "invoicing/U_NFe.h"
#include "platform/rtl/Errors.h"
#include "platform/rtl/ScopeExit.h"

using namespace platform::ui;
using invoicing::TF_NFe;

using nfe_teste::HandOffNFe;
using nfe_teste::NFeGolden;
using nfe_teste::NFeLe;

TEST_F(HandOffNFe, OneNoteOfTheLoadGivesItsFileAndArchive) {
    script.Expect("MessageDlg",
                  "Arquivo NFe_1234-1234_" + usuario + "_15122026093045(Romaneio_77).txt gerado com sucesso!\rSalvo em: " +
                      pasta.path(),
                  int(mrOk));
    gera({4401});
    ASSERT_EQ(arquivos(), QStringList{"NFe_1234-1234_" + usuario + "_15122026093045(Romaneio_77).txt"});
    const QByteArray arquivo = NFeLe(pasta.filePath(arquivos()[0]));
    EXPECT_EQ(arquivo, NFeGolden("nota_1234_romaneio_77.txt"));
    EXPECT_EQ(arquivadas(), "4401");
    EXPECT_EQ(valorSql("SELECT nfe FROM velmo_mat.arquivo_texto_nfe WHERE sequencial_nota_saida = 4401"),
              arquivo.toStdString());
    EXPECT_EQ(valorSql("SELECT count(*) FROM velmo.clausula_in WHERE chave = 2"), "0");
    EXPECT_EQ(valorSql("SELECT string_agg(CAST(numero AS text), ',') FROM velmo.clausula_in WHERE chave = 1"), "4401");
}

TEST_F(HandOffNFe, NotesTheHeaderLeavesOutAreListedAndTheFileHoldsTheOthers) {
    const struct {
        const char* caso;
        std::string ajuste;  // what the case changes in the fixture
        qint64 nfini;
        QString nome;
        QStringList semTexto;
        QString golden;
    } casos[] = {
        {"tres pedidas, duas no cabecalho", "", -1, "NFe_1234-1235_%1_15122026093045(Romaneio_77).txt",
         {"Nota: 000001236"}, "notas_1234_1235.txt"},
        {"homologacao numera do formulario",
         "UPDATE velmo_ven.parametros SET identificacao_ambiente_nfe = 2 WHERE codigo_empresa = 4401", 500,
         "NFe_500-501_%1_15122026093045(Romaneio_77).txt", {"Nota: 000001236"}, ""},
        {"item em PIS 05 deixa a nota de fora",
         "UPDATE velmo_ven.item_saida_produto SET situacao_pis = '005' WHERE id_item_saida_produto = 44021", -1,
         "NFe_1234-1234_%1_15122026093045(Romaneio_77).txt", {"Nota: 000001235", "Nota: 000001236"}, ""},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.caso);
        executaSql("SAVEPOINT caso");
        if (!k.ajuste.empty()) executaSql(k.ajuste);
        const QString nome = k.nome.arg(usuario);
        script.Expect("MessageDlg", "Arquivo " + nome + " gerado com sucesso!", int(mrOk));
        esperaSemTexto(k.semTexto);
        gera({4401, 4402, 4403}, k.nfini);
        ASSERT_EQ(arquivos(), QStringList{nome});
        const QByteArray arquivo = NFeLe(pasta.filePath(nome));
        if (!k.golden.isEmpty()) EXPECT_EQ(arquivo, NFeGolden(k.golden));
        const int notas = 3 - int(k.semTexto.size());
        EXPECT_TRUE(arquivo.startsWith("NOTA FISCAL|" + QByteArray::number(notas) + "|\rA|"));
        EXPECT_EQ(arquivo.count("\rA|"), notas);
        EXPECT_TRUE(arquivo.endsWith("|\r"));
        for (const QByteArray& linha : arquivo.split('\r'))
            if (!linha.isEmpty()) EXPECT_TRUE(linha.endsWith('|')) << linha.toStdString();
        if (k.nfini > -1) {
            EXPECT_TRUE(arquivo.contains("|55|1|500|2026-12-15|"));
            EXPECT_TRUE(arquivo.contains("|55|1|501|2026-12-15|"));
            EXPECT_TRUE(arquivo.contains("\rY02|500|270.00| |270.00|\r"));
            EXPECT_FALSE(arquivo.contains("|1234|"));
        }
        EXPECT_EQ(arquivadas(), notas == 2 ? "4401,4402" : "4401");
        executaSql("ROLLBACK TO SAVEPOINT caso");
        QFile::remove(pasta.filePath(nome));
    }
}

TEST_F(HandOffNFe, ForeignCustomerAndTheCompanyAsCarrier) {
    script.Expect("MessageDlg", "gerado com sucesso!", int(mrOk));
    esperaSemTexto({"Nota: 000001234", "Nota: 000001236"});
    executaSql("UPDATE velmo_ven.item_saida_produto SET situacao_pis = '005' WHERE sequencial_nota_saida = 4401");
    gera({4401, 4402, 4403});
    ASSERT_EQ(arquivos().size(), 1);
    const QStringList linhas = QString::fromLatin1(NFeLe(pasta.filePath(arquivos()[0]))).split('\r');
    for (const QString& l : {QStringLiteral("E|IMPORTADORA DEL SUR| | |"), QStringLiteral("E03| |"),
                             QStringLiteral("E05|CALLE 8|120| |CENTRO|9999999|Exterior|EX| |8451|URUGUAI| |"),
                             QStringLiteral("N06|0|41|"), QStringLiteral("Q05|99|1.65|"),
                             QStringLiteral("Q07|100.00|1.6500|"), QStringLiteral("X|0|"),
                             QStringLiteral("X03|FRIGORIFICO MODELO LTDA|110.042.490.114|RUA UM 10|SP|Sao Paulo|"),
                             QStringLiteral("X04|00000000000191|"), QStringLiteral("Y02|||||")})
        EXPECT_TRUE(linhas.contains(l)) << l.toStdString();
    const QString z = linhas.filter(QRegularExpression("^Z\\|")).value(0);
    EXPECT_TRUE(z.contains("Pais destino: Uruguai. Romaneio: 77.")) << z.toStdString();
    // The forty-five tax rows are cut to 4344 characters after the header's own text.
    const QString infCpl = z.section('|', 2, 2);
    const int proprio = infCpl.indexOf("Nat. Op.: ");
    ASSERT_GT(proprio, 0);
    EXPECT_EQ(infCpl.size() - proprio, 4344);
}

TEST_F(HandOffNFe, AnUnwritableFolderNamesItAndTheArchiveRowsStay) {
    const QString pastaRuim = pasta.filePath("nao-existe/tambem-nao");
    executaSql("UPDATE velmo_ven.parametros SET pasta_destino_nfe = '" + pastaRuim.toStdString() + "'");
    try {
        gera({4401, 4402});
        FAIL() << "sem erro";
    } catch (const rtl::Exception& e) {
        EXPECT_TRUE(e.message().startsWith(" - Erro ao salvar o arquivo: NFe_1234-1235_")) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(QStringLiteral("Verifique se o caminho ") + pastaRuim + QStringLiteral(" está acessível.")));
    }
    EXPECT_EQ(arquivadas(), "4401,4402");
    EXPECT_TRUE(arquivos().isEmpty());
}

TEST_F(HandOffNFe, MoreThanTwoHundredNotesOrAnUnknownKindWriteNothing) {
    invoicing::TNronf nronf{};
    nronf[0] = 4401;
    invoicing::F_NFe = Form::Create<TF_NFe>(nullptr);
    rtl::ScopeExit libera{[] { invoicing::F_NFe->Free(); }};
    EXPECT_THROW(invoicing::F_NFe->gerarNFe(nronf, 201, "F", -1, 1), rtl::Exception);
    try {
        invoicing::F_NFe->gerarNFe(nronf, 1, "XX", -1, 1);
        FAIL() << "sem erro";
    } catch (const rtl::Exception& e) {
        EXPECT_TRUE(e.message().contains("\"XX\"")) << e.message().toStdString();
    }
    EXPECT_EQ(arquivadas(), "");
    EXPECT_EQ(valorSql("SELECT count(*) FROM velmo.clausula_in"), "0");
}

TEST_F(HandOffNFe, WebEmitterShowsTheRecordsThenOpensTheEmittersPage) {
    testes::NavegadorFalso navegador;
    QList<QUrl>& abertas = navegador.abertas;
    const struct {
        const char* caso;
        const char* ip;
        const char* porta;
        int resposta;
        QString aberta;  // empty: nothing opens
        QString aviso;   // the message when nothing opens
    } casos[] = {
        {"sim abre a pagina", "127.0.0.1", "8080", mrYes, "http://127.0.0.1:8080/velmo-nfe/", ""},
        {"nao abre nada", "127.0.0.1", "8080", mrNo, "", ""},
        {"host com brancos", "emissor & calc", "8080", mrYes, "", QStringLiteral("endereço do emissor NF-e")},
        {"porta fora da faixa", "127.0.0.1", "70000", mrYes, "", QStringLiteral("porta do emissor NF-e")},
    };
    for (const auto& k : casos) {
        SCOPED_TRACE(k.caso);
        abertas.clear();
        executaSql(std::string("UPDATE velmo_ven.parametros SET tipo_emissor = 1, imprime_danfe_conferencia = 1,"
                               " ip_nfe = '") + k.ip + "', porta_nfe = " + k.porta + " WHERE codigo_empresa = 4401");
        script.ExpectModal("F_Preview", [&](Form& f) {
            EXPECT_EQ(valorSql("SELECT string_agg(CAST(numero AS text), ',' ORDER BY numero) FROM velmo.clausula_in"
                               " WHERE chave = 2"),
                      "4401,4402");
            auto& r = *invoicing::F_NFe->Relatorio;
            ASSERT_EQ(r.TotalPaginas(), 2);
            EXPECT_TRUE(r.TextosDaPagina(0).join('\n').contains("No. 1234"));
            EXPECT_TRUE(r.TextosDaPagina(1).join('\n').contains("No. 1235"));
            EXPECT_TRUE(layout::Ok(f));
            static_cast<velmo::TF_Preview&>(f).B_Sair->Press();
        });
        script.Expect("MessageDlg", "NF-e(s) gerada(s) com sucesso!\rDeseja transmit", k.resposta);
        if (!k.aviso.isEmpty()) script.Expect("MessageDlg", k.aviso, int(mrOk));
        gera({4401, 4402, 4403});
        EXPECT_EQ(abertas.size(), k.aberta.isEmpty() ? 0 : 1);
        if (!k.aberta.isEmpty() && !abertas.isEmpty()) EXPECT_EQ(abertas[0].toString(), k.aberta);
        EXPECT_TRUE(arquivos().isEmpty());
        EXPECT_EQ(arquivadas(), "");
        EXPECT_EQ(valorSql("SELECT count(*) FROM velmo.clausula_in WHERE chave = 2"), "0");
    }
}
