// The NF-e TX2 writer on the notes of tx2_notas.sql: the golden texts (which the kit converts into
// valid XML), the rules of the lines, the refusals and the responsible technician's hash.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "billing/FaturamentoTeste.h"
#include "edoc/U_eDoc_Nativo_TX2.h"
#include "fixtures/CaTeste.h"
#include "fixtures/Gabarito.h"
#include "platform/fiscal/spdNFe.h"
#include "platform/rtl/Errors.h"

using edoc::TNFe;
using edoc::TX2NFe;

namespace {

constexpr long long kSaida = 982001, kEntrada = 982002, kExportacao = 982003, kReferencias = 982004;
const QString kHomologacao = QStringLiteral("Homologação");

QString texto(const TNFe& n) { return n.NFe.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"); }

// The kit's conversion of a document: the XML, or the EXCEPTION text.
QString converte(const TNFe& n) {
    platform::fiscal::TspdNFe kit;
    const auto& c = fakes::certificadoEmpresaTeste();
    kit.CaminhoCertificado = QString::fromStdString(c.pkcs12);
    kit.SetSenhaCertificado(QString::fromStdString(c.senha));
    return kit.ConverterLoteParaXml(n.NFe.join(QStringLiteral("\r\n")), platform::fiscal::lkTXTDataSet, QStringLiteral("pl_009o"), false);
}

}  // namespace

class TX2NFeTest : public billingtest::BibliotecaFaturamento {
protected:
    void SetUp() override {
        BibliotecaFaturamento::SetUp();
        ASSERT_TRUE(dados_.isValid());
        qputenv("XDG_DATA_HOME", dados_.path().toUtf8());
        QFile f(QStringLiteral(VELMO_SOURCE_DIR "/tests/edoc/tx2_notas.sql"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        executaSql(f.readAll().toStdString());
    }
    TNFe gera(long long id, const QString& ambiente = kHomologacao) {
        TNFe n;
        n.id_nota = id;
        TX2NFe(ambiente).gerarTX2NFe(n);
        return n;
    }
    // The text the writer raised, or "" when it wrote the note.
    QString recusa(long long id) {
        try {
            gera(id);
        } catch (const std::exception& e) {
            return QString::fromUtf8(e.what());
        }
        return {};
    }
    QString arquivoTx2(long long id) { return QString::fromStdString(valorSql("SELECT arquivo_tx2 FROM velmo_nfe.nota_fiscal WHERE id_nota_fiscal = " + std::to_string(id))); }
    QTemporaryDir dados_;
};

TEST_F(TX2NFeTest, EachNoteEqualsItsGoldenTextConvertsAndIsStoredOnTheNote) {
    const struct {
        long long nota;
        const char* golden;
    } casos[] = {
        {kSaida, "saida_tres_itens_duas_duplicatas.tx2"},
        {kEntrada, "entrada_categoria_es.tx2"},
        {kExportacao, "exportacao_di_duas_adicoes.tx2"},
        {kReferencias, "referencia_mesma_chave_duas_fontes.tx2"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.golden);
        const TNFe n = gera(c.nota);
        gabarito::Confere(QStringLiteral("edoc/") + QString::fromLatin1(c.golden), texto(n).toUtf8());
        EXPECT_EQ(n.chave_acesso.size(), 44);
        const QString xml = converte(n);
        EXPECT_FALSE(xml.startsWith(QLatin1String("EXCEPTION|"))) << xml.toStdString();
        EXPECT_TRUE(xml.contains(QStringLiteral("Id=\"NFe") + n.chave_acesso + u'"')) << xml.left(400).toStdString();
        EXPECT_EQ(arquivoTx2(c.nota), n.NFe.join(QStringLiteral("\r\n")));
        // Selection key 33 is left empty.
        EXPECT_EQ(valorSql("SELECT count(*) FROM velmo.clausula_in WHERE chave = 33"), "0");
    }
}

TEST_F(TX2NFeTest, LinesFollowTheRulesOfTheNote) {
    const struct {
        const char* caso;
        const char* sql;  // applied to note 982001 before writing it
        QString ambiente;
        QStringList presentes;
        QStringList ausentes;  // no line begins so
        bool converte = true;  // the kit takes the text
    } casos[] = {
        {"a multi-line column is one line with single blanks",
         "UPDATE velmo_mat.nota_saida SET observacoes_corpo = E'  PEDIDO 1001 \\r\\n   CARGA 77  \\n ENTREGA NA DOCA 3 \\n' "
         "WHERE sequencial_nota_saida = 982001",
         kHomologacao, {"INFCPL_Z03=PEDIDO 1001 CARGA 77 ENTREGA NA DOCA 3"}, {}},
        {"a foreign recipient has an empty CNPJ",
         "UPDATE velmo_fin.cliente SET uf = 'EX', id_estrangeiro = 'EXT-1' WHERE codigo_cliente = 982001", kHomologacao,
         {"CNPJ_E02=", "IDDEST_B11A=3", "IDESTRANGEIRO_E03A=EXT-1", "UF_E12=EX"}, {"CPF_E03", "IE_E17"}},
        {"no duplicate above zero: no billing block", "UPDATE velmo_fin.titulo_receber SET valor = 0 WHERE codigo_cliente = 982001",
         kHomologacao, {}, {"INCLUIRCOBRANCA", "NFAT_Y03", "NDUP_Y08"}},
        {"no e-mail of recipient or carrier: no e-mail line", "DELETE FROM velmo_ven.entidade_email WHERE tipo_mail = 'FA'",
         kHomologacao, {}, {"EmailDestinatario", "EmailCCo", "Assunto", "Texto", "AnexaPDF"}},
        {"only the carrier's e-mail goes to the recipient line",
         "DELETE FROM velmo_ven.entidade_email WHERE id_entidade = 982001", kHomologacao,
         {"EmailDestinatario=frota@transp.test", "Assunto=NOTA FISCAL ELETRÔNICA : 98201"}, {"EmailCCo"}},
        {"both e-mails: recipient and blind copy", "SELECT 1", kHomologacao,
         {"EmailDestinatario=compras@cliente.test,fiscal@cliente.test", "EmailCCo=frota@transp.test",
          "Texto=Segue em anexo o XML e o PDF da Nota Fiscal Eletrônica ", "AnexaPDF=1"},
         {}},
        {"homologation names the recipient so", "SELECT 1", kHomologacao,
         {"XNOME_E04=NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL"}, {}},
        {"production names the recipient", "SELECT 1", QStringLiteral("Produção"), {"XNOME_E04=CASA DE CARNES TESTE LTDA"}, {}},
        {"an empty label is production", "SELECT 1", QString(), {"XNOME_E04=CASA DE CARNES TESTE LTDA"}, {}},
        {"an empty text writes the key alone", "UPDATE velmo_nfe.nota_fiscal SET natureza_operacao = '   ' WHERE id_nota_fiscal = 982001",
         kHomologacao, {"NATOP_B04="}, {}, false},
        {"vehicle left out between cities when the company says so",
         "UPDATE velmo_ven.parametros SET nao_enviar_transp_op_intermun = 1 WHERE codigo_empresa = 3", kHomologacao, {},
         {"PLACA_X19", "UF_X20"}},
        {"vehicle sent within the issuer's city even so",
         "UPDATE velmo_ven.parametros SET nao_enviar_transp_op_intermun = 1 WHERE codigo_empresa = 3; "
         "UPDATE velmo_fin.cliente SET codigo_cidade = 3 WHERE codigo_cliente = 982001",
         kHomologacao, {"PLACA_X19=ABC1D23", "UF_X20=PR"}, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        executaSql("SAVEPOINT caso");
        executaSql(c.sql);
        const TNFe n = gera(kSaida, c.ambiente);
        for (const QString& p : c.presentes) EXPECT_TRUE(n.NFe.contains(p)) << p.toStdString() << "\n" << texto(n).toStdString();
        for (const QString& a : c.ausentes)
            for (const QString& linha : n.NFe) EXPECT_FALSE(linha.startsWith(a)) << linha.toStdString();
        if (c.converte) EXPECT_FALSE(converte(n).startsWith(QLatin1String("EXCEPTION|"))) << converte(n).toStdString();
        executaSql("ROLLBACK TO SAVEPOINT caso");
    }
}

TEST_F(TX2NFeTest, RefusedNotesRaiseTheirMessageAndKeepNoText) {
    const struct {
        const char* caso;
        long long nota;
        const char* sql;
        QString mensagem;
    } casos[] = {
        {"no access key", kSaida, "UPDATE velmo_nfe.nota_fiscal SET chave_acesso = NULL WHERE id_nota_fiscal = 982001",
         QStringLiteral("Atenção! A Chave de acesso não foi gerada corretamente!")},
        {"blank access key", kSaida, "UPDATE velmo_nfe.nota_fiscal SET chave_acesso = '   ' WHERE id_nota_fiscal = 982001",
         QStringLiteral("Atenção! A Chave de acesso não foi gerada corretamente!")},
        {"entry category without reversal movement", kEntrada,
         "UPDATE velmo_mat.categoria_nota_entrada SET tipo_movimentacao_cancelamento = NULL WHERE id_categoria_nota_entrada = 982001",
         QStringLiteral("Atenção! Operação não permitida! É necessário parametrizar o Tipo de Movimentação de Estorno(Saída) na "
                        "Categoria da Nota!\nCategoria de Entrada: 982001-DEVOLUCAO DE CLIENTE")},
        {"a stock-moving category needs no reversal", kEntrada,
         "UPDATE velmo_mat.categoria_nota_entrada SET tipo_movimentacao_cancelamento = NULL, atualiza_estoque_entrada = 'S' "
         "WHERE id_categoria_nota_entrada = 982001",
         QString()},
        {"a category of another origin needs no reversal", kEntrada,
         "UPDATE velmo_mat.categoria_nota_entrada SET tipo_movimentacao_cancelamento = NULL WHERE id_categoria_nota_entrada = 982001; "
         "UPDATE velmo_nfe.nota_fiscal SET origem = 'FE' WHERE id_nota_fiscal = 982002",
         QString()},
        {"a company may not use the individuals' series", kSaida, "UPDATE velmo_nfe.nota_fiscal SET serie = '920' WHERE id_nota_fiscal = 982001",
         QStringLiteral("Atenção! A série 920 é reservada a emitentes pessoa física (920 a 969).")},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        executaSql("SAVEPOINT caso");
        executaSql(c.sql);
        EXPECT_EQ(recusa(c.nota).toStdString(), c.mensagem.toStdString());
        if (c.mensagem.isEmpty()) {
            EXPECT_FALSE(arquivoTx2(c.nota).isEmpty());
        } else {
            EXPECT_EQ(arquivoTx2(c.nota), QString());
        }
        executaSql("ROLLBACK TO SAVEPOINT caso");
    }
}

TEST_F(TX2NFeTest, TheTechniciansHashIsThePublishedOneAndTheCodeNeverShows) {
    // The example of the layout's technical note.
    EXPECT_EQ(edoc::HashCSRT(QStringLiteral("G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO"), QStringLiteral("41180678393592000146558900000006041028190697")),
              QStringLiteral("aWv6LeEM4X6u4+qBI2OYZ8grigw="));

    const QString csrt = QStringLiteral("G8063VRTNDMO886SFNK5LDUDEI24XJ22YIPO");
    const std::string chave = valorSql("SELECT chave_acesso FROM velmo_nfe.nota_fiscal WHERE id_nota_fiscal = 982001");
    executaSql("UPDATE velmo_nfe.parametros SET envia_hash_resp_tecnico = 1 WHERE codigo_empresa = 3; "
               "UPDATE velmo_nfe.nota_fiscal SET cnpj_resp_tecnico = '99888777000166', contato_resp_tecnico = 'SUPORTE FISCAL', "
               "email_resp_tecnico = 'fiscal@velmo.test', fone_resp_tecnico = '4340040000' WHERE id_nota_fiscal = 982001");
    const QByteArray antes = qgetenv("VELMO_CSRT_3");
    qputenv("VELMO_CSRT_3", csrt.toUtf8());
    TNFe n = gera(kSaida);
    EXPECT_TRUE(n.NFe.contains(QStringLiteral("IDCSRT_ZD08=01")));
    EXPECT_TRUE(n.NFe.contains(QStringLiteral("HASHCSRT_ZD09=") + edoc::HashCSRT(csrt, QString::fromStdString(chave))));
    EXPECT_FALSE(texto(n).contains(csrt));
    EXPECT_FALSE(converte(n).startsWith(QLatin1String("EXCEPTION|"))) << converte(n).toStdString();

    // Without the company's code neither key is sent.
    qunsetenv("VELMO_CSRT_3");
    n = gera(kSaida);
    for (const QString& l : n.NFe) EXPECT_FALSE(l.startsWith(QLatin1String("IDCSRT")) || l.startsWith(QLatin1String("HASHCSRT"))) << l.toStdString();
    if (!antes.isEmpty()) qputenv("VELMO_CSRT_3", antes);
}

TEST_F(TX2NFeTest, LookupsAndTheServiceNoteEmailLines) {
    EXPECT_EQ(edoc::modeloDocumentoNota(kSaida), QStringLiteral("55"));
    executaSql("INSERT INTO velmo_fis.modelo_documento_efd (id_modelo_documento_efd, codigo, descricao) VALUES (982001, '65', 'NFC-e'); "
               "UPDATE velmo_nfe.nota_fiscal SET id_modelo_documento_efd = 982001 WHERE id_nota_fiscal = 982001; "
               "INSERT INTO velmo_pdv.modelo_documento_efd (id_modelo_documento_efd, codigo) VALUES (982001, '65'); "
               "INSERT INTO velmo_pdv.cupom (id_cupom, id_modelo_documento_efd) VALUES (982001, 982001), (982002, NULL); "
               "INSERT INTO velmo_fis.parametro_livros (codigo_empresa, envia_grupo_cred_presumido_xml) VALUES (3, 1)");
    EXPECT_EQ(edoc::modeloDocumentoNota(kSaida), QStringLiteral("65"));
    EXPECT_EQ(edoc::modeloDocumentoCupom(982001), QStringLiteral("65"));
    EXPECT_EQ(edoc::modeloDocumentoCupom(982002), QString());
    EXPECT_EQ(edoc::tipoDocumentoNota(kSaida), 1);
    EXPECT_EQ(edoc::tipoDocumentoNota(kEntrada), 0);
    EXPECT_EQ(edoc::enviaGrupoCredPresumidoXml(3), 1);
    EXPECT_EQ(edoc::enviaGrupoCredPresumidoXml(1), 0);

    TNFe s;
    s.id_nota = kSaida;
    TX2NFe(kHomologacao).adicionarEmailTX2NFSe(s);
    EXPECT_EQ(s.NFe, (QStringList{QStringLiteral("EmailDestinatario=compras@cliente.test;fiscal@cliente.test"),
                                   QStringLiteral("EmailCCo=frota@transp.test"),
                                   QStringLiteral("Assunto=NOTA FISCAL DE SERVICO ELETRONICA : 98201"),
                                   QStringLiteral("Texto=Segue em anexo o XML e o PDF da Nota Fiscal de Serviço Eletrônica ")}));
}

TEST_F(TX2NFeTest, PresumedCreditGoesWithTheItemWhenTheCompanySendsIt) {
    executaSql("UPDATE velmo_ven.item_saida_produto SET codigo_credito_presumido = 'PR800001', percentual_credito_presumido = 7, "
               "valor_credito_presumido = 803.25 WHERE id_item_saida_produto = 9820011");
    auto parte = [](const TNFe& n) { return n.NFe.indexOf(QStringLiteral("INCLUIRPARTE=I05G")); };
    EXPECT_EQ(parte(gera(kSaida)), -1);
    executaSql("INSERT INTO velmo_fis.parametro_livros (codigo_empresa, envia_grupo_cred_presumido_xml) VALUES (3, 1)");
    const TNFe n = gera(kSaida);
    const int i = parte(n);
    ASSERT_GT(i, 0);
    EXPECT_EQ(n.NFe.mid(i, 5), (QStringList{QStringLiteral("INCLUIRPARTE=I05G"), QStringLiteral("CCREDPRESUMIDO_I05H=PR800001"),
                                             QStringLiteral("PCREDPRESUMIDO_I05I=7.0000"), QStringLiteral("VCREDPRESUMIDO_I05J=803.25"),
                                             QStringLiteral("SALVARPARTE=I05G")}));
    // It belongs to the first item, before the item closes.
    EXPECT_LT(i, n.NFe.indexOf(QStringLiteral("NITEM_H02=2")));
}
