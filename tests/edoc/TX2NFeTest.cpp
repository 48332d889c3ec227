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
        {"a natural-person issuer may not use series 1", kSaida, "UPDATE velmo_fis.empresa SET tipo_pessoa = 'F' WHERE codigo_empresa = 3",
         QStringLiteral("Atenção! Série 1 não permitida para emitente Pessoa Física. Para este tipo de emitente utilize série entre 920 e 969")},
        {"nor series 919", kSaida,
         "UPDATE velmo_fis.empresa SET tipo_pessoa = 'F' WHERE codigo_empresa = 3; UPDATE velmo_nfe.nota_fiscal SET serie = '919' WHERE id_nota_fiscal = 982001",
         QStringLiteral("Atenção! Série 919 não permitida para emitente Pessoa Física. Para este tipo de emitente utilize série entre 920 e 969")},
        {"nor series 970", kSaida,
         "UPDATE velmo_fis.empresa SET tipo_pessoa = 'F' WHERE codigo_empresa = 3; UPDATE velmo_nfe.nota_fiscal SET serie = '970' WHERE id_nota_fiscal = 982001",
         QStringLiteral("Atenção! Série 970 não permitida para emitente Pessoa Física. Para este tipo de emitente utilize série entre 920 e 969")},
        {"series 920 is a natural person's", kSaida,
         "UPDATE velmo_fis.empresa SET tipo_pessoa = 'F' WHERE codigo_empresa = 3; UPDATE velmo_nfe.nota_fiscal SET serie = '920' WHERE id_nota_fiscal = 982001",
         QString()},
        {"and series 969", kSaida,
         "UPDATE velmo_fis.empresa SET tipo_pessoa = 'F' WHERE codigo_empresa = 3; UPDATE velmo_nfe.nota_fiscal SET serie = '969' WHERE id_nota_fiscal = 982001",
         QString()},
        {"a company's note in series 920 is not refused", kSaida, "UPDATE velmo_nfe.nota_fiscal SET serie = '920' WHERE id_nota_fiscal = 982001",
         QString()},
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

// The groups of returns, receipts, coupons, item export, fuel origin and free observations: each
// case prepares its sources on one note and expects the run of lines it writes, once, in a text
// the kit converts.
TEST_F(TX2NFeTest, ReferenceExportFuelAndObservationGroupsComeFromTheirSources) {
    // A supplier's note that an export shipped and a return to the supplier brings back.
    executaSql("INSERT INTO velmo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, chave_acesso) "
               "SELECT 982102, 3, 777, k || velmo_mat.digito_chave_nfe(k) FROM (SELECT '4126114455566600019955001000000777100000777' AS k) c");
    const QString compra = QString::fromStdString(valorSql("SELECT chave_acesso FROM velmo_mat.nota_entrada WHERE sequencial_nota_entrada = 982102"));
    const QString saida = QString::fromStdString(valorSql("SELECT chave_acesso FROM velmo_nfe.nota_fiscal WHERE id_nota_fiscal = 982001"));
    const QString exportacao = QString::fromStdString(valorSql("SELECT chave_acesso FROM velmo_nfe.nota_fiscal WHERE id_nota_fiscal = 982003"));
    const QString exportouCompra =
        "INSERT INTO velmo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, codigo_material, quantidade) "
        "VALUES (982101, 982003, 'MAT982001', 10); "
        "INSERT INTO velmo_mat.item_nota_exportacao (id_item_nota_exportacao, sequencial_item_nota_servico, sequencial_nota_entrada, "
        "quantidade_exportada) VALUES (982101, 982101, 982102, 10); ";
    const auto nref = [](const QString& chave) {
        return QStringList{QStringLiteral("INCLUIRPARTE=Nref"), QStringLiteral("REFNFE_BA02=") + chave, QStringLiteral("SALVARPARTE=Nref")};
    };
    const struct {
        const char* caso;
        long long nota;
        QString sql;
        QStringList linhas;    // this run of lines, once
        QStringList ausentes;  // no line begins so
    } casos[] = {
        {"a customer's return refers once to the note it brings back, linked twice", kEntrada,
         "UPDATE velmo_mat.nota_entrada SET sequencial_nota_saida = 982001 WHERE sequencial_nota_entrada = 982002; "
         "INSERT INTO velmo_ven.devolucao_cliente (id_devolucao_cliente, sequencial_nota_entrada, codigo_cliente) VALUES (982101, 982002, 982001); "
         "INSERT INTO velmo_ven.devolucao_cliente_item (id_devolucao_cliente_item, id_devolucao_cliente, sequencial_nota_saida, sequencial_produto) "
         "VALUES (982101, 982101, 982001, 982001)",
         nref(saida), {}},
        {"the return of an indirect export also refers to the purchase notes it shipped", kEntrada,
         exportouCompra + "UPDATE velmo_mat.nota_entrada SET sequencial_nota_saida = 982003 WHERE sequencial_nota_entrada = 982002",
         nref(exportacao) + nref(compra), {}},
        {"a return to the supplier refers to the supplier's note", kSaida,
         "INSERT INTO velmo_mat.nota_devolucao (id_nota_devolucao, sequencial_nota_saida) VALUES (982101, 982001); "
         "INSERT INTO velmo_mat.item_nota_devolucao (id_item_nota_devolucao, id_nota_devolucao, sequencial_nota_entrada, codigo_material) "
         "VALUES (982101, 982101, 982102, 'MAT982001')",
         nref(compra), {}},
        {"a producer's paper note of the settlement is referred to by its fields", kEntrada,
         "INSERT INTO velmo_ven.entidade (id_entidade, nome, tipo_entidade, tipo_pessoa, cpf_cnpj, inscricao_estadual, codigo_cidade, uf) "
         "VALUES (982101, 'PRODUTOR TESTE', 'F', 'F', '123.456.789-09', '90.123.456-78', 2, 'PR'); "
         "INSERT INTO velmo_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social) VALUES (982101, 982101, 'PRODUTOR TESTE'); "
         "INSERT INTO velmo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, data_emissao, codigo_fornecedor) "
         "VALUES (982103, 3, 555, '1', TIMESTAMP '2026-12-10 00:00:00', 982101); "
         "INSERT INTO velmo_pec.acerto (id_acerto) VALUES (982101); "
         "INSERT INTO velmo_pec.acerto_nota_fiscal (id_acerto, sequencial_nota_entrada, tipo_nota) VALUES (982101, 982002, 'P'), (982101, 982103, 'F')",
         {"INCLUIRPARTE=Nref", "CUF_BA11=41", "AAMM_BA12=2612", "CPF_BA14=12345678909", "IE_BA15=9012345678", "MOD_BA16=04", "SERIE_BA17=1",
          "NNF_BA18=555", "SALVARPARTE=Nref"},
         {"CNPJ_BA13"}},
        {"a coupon-printer receipt has no key", kSaida,
         "INSERT INTO velmo_nfe.nota_referencia_ecf (id_nota_referencia_ecf, id_nota_fiscal, modelo, numero_ecf, numero_coo) "
         "VALUES (982101, 982001, '2D', 12, 4567)",
         {"INCLUIRPARTE=Nref", "MOD_BA21=2D", "NECF_BA22=12", "NCOO_BA23=4567", "SALVARPARTE=Nref"}, {}},
        {"an NFC-e coupon is referred to by its key", kSaida,
         "INSERT INTO velmo_pdv.cupom (id_cupom, chave_acesso) VALUES (982101, '" + exportacao + "'); "
         "INSERT INTO velmo_nfe.nota_referencia_cupom (id_nota_fiscal, id_cupom) VALUES (982001, 982101)",
         nref(exportacao), {}},
        {"the item's first export row goes plain, the next as a part", kExportacao,
         "INSERT INTO velmo_nfe.exportacao_item_nota (id_exportacao_item_nota, id_nota_fiscal, id_item_nota, numero_drawback, "
         "numero_registro_exportacao, chave_nfe_exportacao, quantidade_exportada) VALUES "
         "(982101, 982003, 9820031, '20260000001', NULL, NULL, NULL), (982102, 982003, 9820031, NULL, '261234567890', '" + compra + "', 10)",
         {"NDRAW_I51=20260000001", "INCLUIRPARTE=detExport", "INCLUIRPARTE=ExportInd", "NRE_I53=261234567890", "CHNFE_I54=" + compra,
          "QEXPORT_I55=10.0000", "SALVARPARTE=ExportInd", "SALVARPARTE=detExport", "SALVARITEM"},
         {}},
        {"a fuel item names its product and the origin of the fuel", kSaida,
         "UPDATE velmo_ven.produto SET codigo_anp = '820101034', descricao_anp = 'OLEO DIESEL B S10' WHERE sequencial_produto = 982002; "
         "INSERT INTO velmo_nfe.origem_combustivel_item (id_origem_combustivel_item, id_nota_fiscal, id_item_nota, indicador_importacao, "
         "codigo_uf_origem, percentual_origem) VALUES (982101, 982001, 9820012, 0, 41, 100)",
         {"INCLUIRPARTE=LA18", "INDIMPORT_LA19=0", "CUFORIG_LA20=41", "PORIG_LA21=100.0000", "SALVARPARTE=LA18"}, {}},
        {"an entry note of early-slaughtered animals carries the settlement's map", kEntrada,
         "INSERT INTO velmo_pec.acerto (id_acerto, numero_mapa_precoce_ms) VALUES (982101, ' MS-2026-0042 '); "
         "INSERT INTO velmo_pec.acerto_nota_fiscal (id_acerto, sequencial_nota_entrada, tipo_nota) VALUES (982101, 982002, 'P'); "
         "UPDATE velmo_mat.item_entrada SET precoce = 1 WHERE sequencial_nota_entrada = 982002",
         {"XCAMPO_Z05=Precoce_MS", "XTEXTO_Z06=MS-2026-0042"}, {}},
        {"no early-slaughtered animal: no map", kEntrada,
         "INSERT INTO velmo_pec.acerto (id_acerto, numero_mapa_precoce_ms) VALUES (982101, 'MS-2026-0042'); "
         "INSERT INTO velmo_pec.acerto_nota_fiscal (id_acerto, sequencial_nota_entrada, tipo_nota) VALUES (982101, 982002, 'P')",
         {}, {"XCAMPO_Z05", "XTEXTO_Z06"}},
        {"the containers' cover value when the export parameters ask for it", kSaida,
         "UPDATE velmo_mat.nota_saida SET sequencial_pedido = 9451 WHERE sequencial_nota_saida = 982001; "
         "UPDATE velmo_ven.pedido SET obs_cont = NULL WHERE sequencial_pedido = 9451; "
         "INSERT INTO velmo_ven.parametro_exportacao (codigo_empresa, envia_valor_container) VALUES (3, 1) "
         "ON CONFLICT (codigo_empresa) DO UPDATE SET envia_valor_container = 1; "
         "INSERT INTO velmo_ven.container (id_container, sequencial_pedido, valor_cobertura) VALUES (982101, 9451, 1000.25), (982102, 9451, 234.25)",
         {"XCAMPO_Z05=ValorContainer", "XTEXTO_Z06=1234.50"}, {}},
        {"an order of an export category sends the note's shipment place", kSaida,
         "UPDATE velmo_nfe.nota_fiscal SET origem = 'P', uf_embarque = 'PR', local_embarque = 'PORTO DE PARANAGUA' WHERE id_nota_fiscal = 982001; "
         "UPDATE velmo_mat.nota_saida SET sequencial_pedido = 9451 WHERE sequencial_nota_saida = 982001; "
         "UPDATE velmo_ven.categoria_pedido SET sub_operacao = 'EXP' "
         "WHERE sequencial_categoria_pedido = (SELECT sequencial_categoria_pedido FROM velmo_ven.pedido WHERE sequencial_pedido = 9451)",
         {"UFSAIDAPAIS_ZA02=PR", "XLOCEXPORTA_ZA03=PORTO DE PARANAGUA"}, {}},
        {"a domestic order does not", kSaida,
         "UPDATE velmo_nfe.nota_fiscal SET origem = 'P', uf_embarque = 'PR', local_embarque = 'PORTO DE PARANAGUA' WHERE id_nota_fiscal = 982001; "
         "UPDATE velmo_mat.nota_saida SET sequencial_pedido = 9451 WHERE sequencial_nota_saida = 982001; "
         "UPDATE velmo_ven.categoria_pedido SET sub_operacao = NULL "
         "WHERE sequencial_categoria_pedido = (SELECT sequencial_categoria_pedido FROM velmo_ven.pedido WHERE sequencial_pedido = 9451)",
         {}, {"UFSAIDAPAIS_ZA02", "XLOCEXPORTA_ZA03"}},
        {"two free observations: only the first", kSaida,
         "UPDATE velmo_mat.nota_saida SET sequencial_pedido = 9451 WHERE sequencial_nota_saida = 982001; "
         "UPDATE velmo_ven.pedido SET obs_cont = 'ENTREGAR NA FILIAL 2' WHERE sequencial_pedido = 9451; "
         "INSERT INTO velmo_ven.parametro_exportacao (codigo_empresa, envia_valor_container) VALUES (3, 1) "
         "ON CONFLICT (codigo_empresa) DO UPDATE SET envia_valor_container = 1; "
         "INSERT INTO velmo_ven.container (id_container, sequencial_pedido, valor_cobertura) VALUES (982101, 9451, 1000.25)",
         {"XCAMPO_Z05=Filial", "XTEXTO_Z06=ENTREGAR NA FILIAL 2"}, {"XCAMPO_Z05=ValorContainer"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        executaSql("SAVEPOINT caso");
        executaSql(c.sql.toStdString());
        const TNFe n = gera(c.nota);
        if (!c.linhas.isEmpty()) {
            const int i = n.NFe.indexOf(c.linhas.first());
            ASSERT_GE(i, 0) << texto(n).toStdString();
            EXPECT_EQ(n.NFe.mid(i, c.linhas.size()), c.linhas) << texto(n).toStdString();
            for (const QString& l : c.linhas) {
                if (l.contains(u'=') && !l.startsWith(QLatin1String("INCLUIR")) && !l.startsWith(QLatin1String("SALVAR"))) {
                    EXPECT_EQ(n.NFe.count(l), 1) << l.toStdString();
                }
            }
        }
        for (const QString& a : c.ausentes)
            for (const QString& linha : n.NFe) EXPECT_FALSE(linha.startsWith(a)) << linha.toStdString();
        const QString xml = converte(n);
        EXPECT_FALSE(xml.startsWith(QLatin1String("EXCEPTION|"))) << xml.toStdString();
        executaSql("ROLLBACK TO SAVEPOINT caso");
    }
}

// The demo's notes in typing show every group kind and are texts the kit converts.
TEST_F(TX2NFeTest, TheDemoNotesInTypingShowTheirGroups) {
    const struct {
        long long nota;
        QStringList linhas;
    } casos[] = {
        {9451, {"INCLUIRITEM", "INCLUIRCOBRANCA", "NDUP_Y08=001", "MOD_BA21=2D", "NCOO_BA23=104512", "INCLUIRPARTE=Nref"}},
        {9454, {"INCLUIRITEM", "XCAMPO_Z05=Precoce_MS", "XTEXTO_Z06=MS-2026-0451"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nota);
        const TNFe n = gera(c.nota);
        for (const QString& l : c.linhas) EXPECT_TRUE(n.NFe.contains(l)) << l.toStdString() << "\n" << texto(n).toStdString();
        const QString xml = converte(n);
        EXPECT_FALSE(xml.startsWith(QLatin1String("EXCEPTION|"))) << xml.toStdString();
    }
    // The coupon's key is referenced beside the authorised note's.
    EXPECT_EQ(gera(9451).NFe.filter(QStringLiteral("REFNFE_BA02=")).size(), 2);
}

// The payment parts: by card (brand table, acquirer, intermediary), by the kind of the order's
// collection and the intermediary's part; the codes technical note 2020.006 brought are refused
// before it is in force by the send (EnvioServidorNFeTest), which commits.
TEST_F(TX2NFeTest, PaymentPartsFollowTheCardTheCollectionKindAndTheTechnicalNote) {
    const std::string pedido = "UPDATE velmo_mat.nota_saida SET sequencial_pedido = 9451 WHERE sequencial_nota_saida = 982001; ";
    const std::string cartao = pedido +
        "INSERT INTO velmo_fin.credenciadora_cartao (id_credenciadora_cartao, descricao, cnpj) VALUES (91, 'REDE TESTE', '01.425.787/0001-04'); "
        "INSERT INTO velmo_ven.entidade (id_entidade, nome, cpf_cnpj, uf) VALUES (982091, 'REDE TESTE SA', '01.425.787/0001-04', 'SP'); "
        "INSERT INTO velmo_fin.especie_cobranca (id_especie_cobranca, descricao, tipo, tipo_integracao_api) VALUES (91, 'CARTAO', 'CT', 91); "
        "UPDATE velmo_ven.pedido SET id_especie_cobranca = 91 WHERE sequencial_pedido = 9451; "
        "INSERT INTO velmo_ven.historico_transacao_cartao (sequencial_pedido, operacao, data, bandeira, codigo_autorizacao) "
        "VALUES (9451, 'A', TIMESTAMP '2026-12-14 08:00:00', 'VISA', 'VELHA'), (9451, 'A', TIMESTAMP '2026-12-15 08:00:00', '";
    const std::string intermediador =
        "UPDATE velmo_nfe.nota_fiscal SET indicador_intermediador = 1 WHERE id_nota_fiscal = 982001; "
        "UPDATE velmo_ven.categoria_pedido SET cnpj_intermediador = '11.222.333/0001-81', identificacao_perfil = 'loja-velmo' "
        "WHERE sequencial_categoria_pedido = (SELECT sequencial_categoria_pedido FROM velmo_ven.pedido WHERE sequencial_pedido = 9451); "
        "UPDATE velmo_mat.nota_saida SET sequencial_categoria_pedido = NULL WHERE sequencial_nota_saida = 982001; ";
    // A slip collection: the note's first title in an account of an agency with the document given.
    const auto boleto = [&](const std::string& documento) {
        return pedido +
               "INSERT INTO velmo_fin.especie_cobranca (id_especie_cobranca, descricao, tipo) VALUES (92, 'BOLETO', 'CO'); "
               "UPDATE velmo_ven.pedido SET id_especie_cobranca = 92 WHERE sequencial_pedido = 9451; "
               "INSERT INTO velmo_fin.banco (codigo_banco) VALUES (9821); "
               "INSERT INTO velmo_fin.agencia (sequencial_agencia, codigo_banco, numero_agencia, cnpj, uf) VALUES (9821, 9821, '0001', '" +
               documento +
               "', 'PR'); "
               "INSERT INTO velmo_fin.conta_corrente (sequencial_conta_corrente, numero_conta, sequencial_agencia) VALUES (9821, '123', 9821); "
               "UPDATE velmo_fin.titulo_receber SET sequencial_nota_saida = 982001, sequencial_conta_corrente = 9821 "
               "WHERE sequencial_titulo_receber = 982001";
    };
    const std::string semVigencia = "UPDATE velmo_pdv.vigencia_nota_tecnica SET data_vigencia = TIMESTAMP '2099-01-01 00:00:00' "
                                    "WHERE nota_tecnica = '2020.006' AND versao = '1.00'; ";
    const struct {
        const char* caso;
        std::string sql;
        QStringList presentes;
        QStringList ausentes;  // no line begins so
    } casos[] = {
        {"a card paid with ELO: the latest transaction, the acquirer and the receiver", cartao + "ELO', 'AUT123')",
         {"INCLUIRPARTE=YA", "TPAG_YA02=03", "TPINTEGRA_YA04A=1", "CNPJ_YA05=01425787000104", "TBAND_YA06=06", "CAUT_YA07=AUT123",
          "CNPJPAG_YA03B=01425787000104", "UFPAG_YA03C=SP", "CNPJRECEB_YA07A=45678912000155", "VTROCO_YA09=0.00"},
         {"INCLUIRPARTE=YB", "INDPAG_YA01B"}},
        {"a brand outside the table is 99", cartao + "AMEX', 'AUT124')", {"TBAND_YA06=99"}, {}},
        {"the table's spelling of American Express is 03", cartao + "AMEREICAN EXPRESS', 'AUT125')", {"TBAND_YA06=03"}, {}},
        {"and the brand's own spelling too", cartao + "american express', 'AUT126')", {"TBAND_YA06=03"}, {}},
        {"a card sale through an intermediary names it in the card and in its own part", cartao + "ELO', 'AUT127'); " + intermediador,
         {"INDINTERMED_B25C=1", "CNPJ_YA05=11222333000181", "INCLUIRPARTE=YB", "CNPJ_YB02=11222333000181", "IDCADINTTRAN_YB03=loja-velmo",
          "SALVARPARTE=YB"},
         {}},
        {"an intermediary without card: the indicator integrates and the part follows", pedido + intermediador,
         {"INDINTERMED_B25C=1", "TPINTEGRA_YA04A=1", "CNPJ_YA05=11222333000181", "INCLUIRPARTE=YB"}, {"TBAND_YA06"}},
        {"the indicator the technical note does not take yet is dropped, and no part", pedido + intermediador + semVigencia, {"INCLUIRPARTE=YA"},
         {"INDINTERMED_B25C", "INCLUIRPARTE=YB", "CNPJ_YA05"}},
        {"a slip collection kind is 15", pedido +
             "INSERT INTO velmo_fin.especie_cobranca (id_especie_cobranca, descricao, tipo) VALUES (92, 'BOLETO', 'CO'); "
             "UPDATE velmo_ven.pedido SET id_especie_cobranca = 92 WHERE sequencial_pedido = 9451",
         {"TPAG_YA02=15", "VPAG_YA03=16125.00"}, {"TBAND_YA06"}},
        {"a card sale through an intermediary before the technical note keeps its indicator but no part",
         cartao + "ELO', 'AUT128'); " + intermediador + semVigencia, {"INDINTERMED_B25C=1", "INCLUIRPARTE=YA", "TBAND_YA06=06"},
         {"INCLUIRPARTE=YB"}},
        {"a slip whose bank agency has a company's CNPJ names it and its state", boleto("12.345.678/0001-95"),
         {"TPAG_YA02=15", "CNPJPAG_YA03B=12345678000195", "UFPAG_YA03C=PR"}, {}},
        {"an agency with an 11-digit document names neither", boleto("123.456.789-01"), {"TPAG_YA02=15"}, {"CNPJPAG_YA03B", "UFPAG_YA03C"}},
        {"the note's own form of the table wins", "UPDATE velmo_nfe.nota_fiscal SET forma_pgto_sefaz = '05' WHERE id_nota_fiscal = 982001",
         {"TPAG_YA02=05"}, {}},
        {"payment form 17 once the technical note is in force", "UPDATE velmo_nfe.nota_fiscal SET forma_pgto_sefaz = '17' WHERE id_nota_fiscal = 982001",
         {"TPAG_YA02=17"}, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        executaSql("SAVEPOINT caso");
        executaSql(c.sql);
        const TNFe n = gera(kSaida);
        for (const QString& p : c.presentes) EXPECT_TRUE(n.NFe.contains(p)) << p.toStdString() << "\n" << texto(n).toStdString();
        for (const QString& a : c.ausentes)
            for (const QString& linha : n.NFe) EXPECT_FALSE(linha.startsWith(a)) << linha.toStdString();
        const QString xml = converte(n);
        EXPECT_FALSE(xml.startsWith(QLatin1String("EXCEPTION|"))) << xml.toStdString();
        executaSql("ROLLBACK TO SAVEPOINT caso");
    }
}

// The item's indirect exports, drawback act and fuel origin from the service items, the order
// items, the order's containers and the product: golden fragments from the item's first such
// group to its end, each a text the kit converts into schema-valid XML.
TEST_F(TX2NFeTest, IndirectExportDrawbackAndFuelComeFromTheOrderTheContainersAndTheProduct) {
    executaSql("INSERT INTO velmo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, chave_acesso) "
               "SELECT 982100 + n, 3, 700 + n, k || velmo_mat.digito_chave_nfe(k) "
               "FROM generate_series(1, 3) n, LATERAL (SELECT '412611445556660001995500100000077710000077' || n AS k) c");
    // The export note of an indirect-export order; its item of 10 units billed from order item 982101.
    const std::string exportacaoIndireta =
        "UPDATE velmo_mat.nota_saida SET sequencial_pedido = 9451 WHERE sequencial_nota_saida = 982003; "
        "UPDATE velmo_ven.categoria_pedido SET sub_operacao = 'EXP', venda_exportacao_indireta = 1, venda_exportacao_lote = 0 "
        "WHERE sequencial_categoria_pedido = (SELECT sequencial_categoria_pedido FROM velmo_ven.pedido WHERE sequencial_pedido = 9451); "
        "INSERT INTO velmo_ven.item_pedido (sequencial_item_pedido, sequencial_pedido, sequencial_produto) VALUES (982101, 9451, 982001); "
        "UPDATE velmo_ven.item_saida_produto SET tipo_unidade_medida = 'U', quantidade = 10, sequencial_item_pedido = 982101 "
        "WHERE id_item_saida_produto = 9820031; ";
    const struct {
        const char* caso;
        long long nota;
        std::string sql;
        const char* golden;  // from the first detExport or LA18 line to SALVARITEM
    } casos[] = {
        {"three purchase notes of the order's containers share 10 units, the remainder on the first; a missing "
         "registration is twelve zeros, a long one cut to 12",
         kExportacao,
         exportacaoIndireta +
             "INSERT INTO velmo_ven.container (id_container, sequencial_pedido, exportacao_indireta) VALUES (982101, 9451, 1), (982102, 9451, 1), "
             "(982103, 9451, 0); "
             "INSERT INTO velmo_ven.container_export_indireta (id_container_export_indireta, id_container, sequencial_nota_entrada, numero_re) "
             "VALUES (982101, 982101, 982101, NULL), (982102, 982101, 982102, '2612345'), (982103, 982102, 982103, '26123456789012'), "
             "(982104, 982103, 982101, '999')",
         "exportacao_indireta_containers.tx2"},
        {"the order item's export records, each with the order item's drawback act", kExportacao,
         exportacaoIndireta +
             "UPDATE velmo_ven.item_pedido SET numero_drawback = ' 20260000077 ' WHERE sequencial_item_pedido = 982101; "
             "INSERT INTO velmo_ven.item_pedido_exportacao (id_item_pedido_exportacao, sequencial_pedido, sequencial_produto, sequencial_item_pedido, "
             "quantidade_exportada, numero_re, sequencial_nota_entrada) VALUES (982101, 9451, 982001, 982101, 6.5, '261111111111', 982101), "
             "(982102, 9451, 982001, 982101, 3.5, '262222222222', 982102)",
         "exportacao_indireta_pedido_drawback.tx2"},
        {"a note typed by hand: its service item's export records; records of the order item are not read", kExportacao,
         exportacaoIndireta +
             "UPDATE velmo_mat.nota_saida SET origem = 'M' WHERE sequencial_nota_saida = 982003; "
             "INSERT INTO velmo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, codigo_produto, numero_drawback) "
             "VALUES (982101, 982003, 1001, '20260000088'), (982102, 982003, 1003, NULL); "
             "INSERT INTO velmo_mat.item_nota_exportacao (id_item_nota_exportacao, sequencial_item_nota_servico, sequencial_nota_entrada, "
             "quantidade_exportada, numero_re) VALUES (982101, 982101, 982103, 10, '263333333333'), (982102, 982102, 982102, 4, '264444444444'); "
             "INSERT INTO velmo_ven.item_pedido_exportacao (id_item_pedido_exportacao, sequencial_pedido, sequencial_produto, sequencial_item_pedido, "
             "quantidade_exportada, numero_re, sequencial_nota_entrada) VALUES (982101, 9451, 982001, 982101, 6.5, '261111111111', 982101)",
         "exportacao_indireta_digitada.tx2"},
        {"records typed by hand without their registration (none, blank): twelve zeros each",
         kExportacao,
         exportacaoIndireta +
             "UPDATE velmo_mat.nota_saida SET origem = 'M' WHERE sequencial_nota_saida = 982003; "
             "INSERT INTO velmo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, codigo_produto) "
             "VALUES (982101, 982003, 1001); "
             "INSERT INTO velmo_mat.item_nota_exportacao (id_item_nota_exportacao, sequencial_item_nota_servico, sequencial_nota_entrada, "
             "quantidade_exportada, numero_re) VALUES (982101, 982101, 982103, 6, NULL), (982102, 982101, 982102, 4, '   ')",
         "exportacao_indireta_digitada_sem_registro.tx2"},
        {"an order item's record without its registration: twelve zeros", kExportacao,
         exportacaoIndireta +
             "INSERT INTO velmo_ven.item_pedido_exportacao (id_item_pedido_exportacao, sequencial_pedido, sequencial_produto, sequencial_item_pedido, "
             "quantidade_exportada, numero_re, sequencial_nota_entrada) VALUES (982101, 9451, 982001, 982101, 10, NULL, 982101)",
         "exportacao_indireta_pedido_sem_registro.tx2"},
        {"a batch shipment: the order item's records name the lot-formation note", kExportacao,
         exportacaoIndireta +
             "UPDATE velmo_ven.categoria_pedido SET venda_exportacao_indireta = 0, venda_exportacao_lote = 1 "
             "WHERE sequencial_categoria_pedido = (SELECT sequencial_categoria_pedido FROM velmo_ven.pedido WHERE sequencial_pedido = 9451); "
             "INSERT INTO velmo_ven.item_pedido_exportacao (id_item_pedido_exportacao, sequencial_pedido, sequencial_produto, sequencial_item_pedido, "
             "quantidade_exportada, numero_re, sequencial_nota_entrada, sequencial_nota_saida) VALUES "
             "(982101, 9451, 982001, 982101, 10, '265555555555', 982101, 982001)",
         "exportacao_lote.tx2"},
        {"a batch shipment typed by hand: its service item's record names the lot-formation note", kExportacao,
         exportacaoIndireta +
             "UPDATE velmo_ven.categoria_pedido SET venda_exportacao_indireta = 0, venda_exportacao_lote = 1 "
             "WHERE sequencial_categoria_pedido = (SELECT sequencial_categoria_pedido FROM velmo_ven.pedido WHERE sequencial_pedido = 9451); "
             "UPDATE velmo_mat.nota_saida SET origem = 'M' WHERE sequencial_nota_saida = 982003; "
             "INSERT INTO velmo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, codigo_produto) "
             "VALUES (982101, 982003, 1001); "
             "INSERT INTO velmo_mat.item_nota_exportacao (id_item_nota_exportacao, sequencial_item_nota_servico, sequencial_nota_saida, "
             "quantidade_exportada, numero_re) VALUES (982101, 982101, 982001, 10, '266666666666')",
         "exportacao_lote_digitada.tx2"},
        {"a return of the export note shares its own weight over the containers of the note it refers to", kReferencias,
         exportacaoIndireta +
             "UPDATE velmo_nfe.nota_fiscal r SET finalidade_emissao = 4, chaves_referenciadas = ' ' || e.chave_acesso "
             "FROM velmo_nfe.nota_fiscal e WHERE r.id_nota_fiscal = 982004 AND e.id_nota_fiscal = 982003; "
             "UPDATE velmo_mat.nota_saida SET sequencial_categoria_pedido = (SELECT sequencial_categoria_pedido FROM velmo_ven.pedido "
             "WHERE sequencial_pedido = 9451) WHERE sequencial_nota_saida = 982004; "
             "UPDATE velmo_ven.item_saida_produto SET sequencial_produto = 982001 WHERE id_item_saida_produto = 9820041; "
             "INSERT INTO velmo_ven.container (id_container, sequencial_pedido, exportacao_indireta) VALUES (982101, 9451, 1); "
             "INSERT INTO velmo_ven.container_export_indireta (id_container_export_indireta, id_container, sequencial_nota_entrada, numero_re) "
             "VALUES (982101, 982101, 982101, '11'), (982102, 982101, 982102, '12')",
         "exportacao_indireta_devolucao.tx2"},
        {"only a drawback act: a detExport with the act alone", kExportacao,
         exportacaoIndireta +
             "INSERT INTO velmo_mat.item_nota_servico (sequencial_item_nota_servico, sequencial_nota_saida, codigo_produto, numero_drawback) "
             "VALUES (982101, 982003, 1001, '20260000099')",
         "exportacao_so_drawback.tx2"},
        {"a fuel product's two origins: LA18 twice and no DI after them", kSaida,
         "UPDATE velmo_ven.produto SET codigo_anp = '820101034', descricao_anp = 'OLEO DIESEL B S10' WHERE sequencial_produto = 982002; "
         "INSERT INTO velmo_ven.produto_origem_combustivel (id_produto_origem_combustivel, sequencial_produto, indicador_exportacao, "
         "codigo_uf_produtor, percentual_origem_uf) VALUES (982101, 982002, NULL, 41, 60), (982102, 982002, 1, 35, 40)",
         "combustivel_produto_duas_origens.tx2"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        executaSql("SAVEPOINT caso");
        executaSql(c.sql);
        const TNFe n = gera(c.nota);
        int i = 0;
        while (i < n.NFe.size() && n.NFe.at(i) != QLatin1String("INCLUIRPARTE=detExport") && n.NFe.at(i) != QLatin1String("INCLUIRPARTE=LA18")) ++i;
        const int fim = n.NFe.indexOf(QStringLiteral("SALVARITEM"), i);
        ASSERT_GT(fim, i) << texto(n).toStdString();
        gabarito::Confere(QStringLiteral("edoc/") + QString::fromLatin1(c.golden), (n.NFe.mid(i, fim - i + 1).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8());
        const QString xml = converte(n);
        EXPECT_FALSE(xml.startsWith(QLatin1String("EXCEPTION|"))) << xml.toStdString();
        executaSql("ROLLBACK TO SAVEPOINT caso");
    }

    // The note's own rows go first and keep their form; a note item's own fuel origin replaces
    // its product's; a domestic sale has no indirect export but keeps its drawback act.
    executaSql("SAVEPOINT caso");
    executaSql(exportacaoIndireta +
               "INSERT INTO velmo_nfe.exportacao_item_nota (id_exportacao_item_nota, id_nota_fiscal, id_item_nota, numero_drawback) "
               "VALUES (982101, 982003, 9820031, '20260000001'); "
               "INSERT INTO velmo_ven.container (id_container, sequencial_pedido, exportacao_indireta) VALUES (982101, 9451, 1); "
               "INSERT INTO velmo_ven.container_export_indireta (id_container_export_indireta, id_container, sequencial_nota_entrada, numero_re) "
               "VALUES (982101, 982101, 982101, '1')");
    TNFe n = gera(kExportacao);
    const int plano = n.NFe.indexOf(QStringLiteral("NDRAW_I51=20260000001"));
    ASSERT_GE(plano, 0) << texto(n).toStdString();
    EXPECT_EQ(n.NFe.mid(plano + 1, 3), (QStringList{"INCLUIRPARTE=detExport", "INCLUIRPARTE=ExportInd", "NRE_I53=000000000001"}));
    EXPECT_EQ(n.NFe.count(QStringLiteral("QEXPORT_I55=10.0000")), 1);
    executaSql("UPDATE velmo_ven.categoria_pedido SET sub_operacao = NULL "
               "WHERE sequencial_categoria_pedido = (SELECT sequencial_categoria_pedido FROM velmo_ven.pedido WHERE sequencial_pedido = 9451); "
               "UPDATE velmo_ven.item_pedido SET numero_drawback = '20260000077' WHERE sequencial_item_pedido = 982101");
    n = gera(kExportacao);
    EXPECT_EQ(n.NFe.count(QStringLiteral("INCLUIRPARTE=ExportInd")), 0) << texto(n).toStdString();
    EXPECT_EQ(n.NFe.count(QStringLiteral("NDRAW_I51=20260000077")), 1) << texto(n).toStdString();
    executaSql("ROLLBACK TO SAVEPOINT caso");

    executaSql("SAVEPOINT caso");
    executaSql("INSERT INTO velmo_ven.produto_origem_combustivel (id_produto_origem_combustivel, sequencial_produto, indicador_exportacao, "
               "codigo_uf_produtor, percentual_origem_uf) VALUES (982101, 982002, 1, 35, 40); "
               "INSERT INTO velmo_nfe.origem_combustivel_item (id_origem_combustivel_item, id_nota_fiscal, id_item_nota, indicador_importacao, "
               "codigo_uf_origem, percentual_origem) VALUES (982101, 982001, 9820012, 0, 41, 100)");
    n = gera(kSaida);
    EXPECT_EQ(n.NFe.count(QStringLiteral("INCLUIRPARTE=LA18")), 1) << texto(n).toStdString();
    EXPECT_EQ(n.NFe.count(QStringLiteral("CUFORIG_LA20=41")), 1);
    executaSql("ROLLBACK TO SAVEPOINT caso");
}

// The date from which a technical note is in force: the company's own row over the general one,
// model 55 when none is given, nothing when the note is not registered.
TEST_F(TX2NFeTest, TheTechnicalNoteDateIsTheCompanysOrTheGeneralOne) {
    executaSql("INSERT INTO velmo_pdv.vigencia_nota_tecnica (nota_tecnica, versao, codigo_empresa, modelo, ambiente, data_vigencia) VALUES "
               "('9999.001', '1.00', 0, '55', 'H', TIMESTAMP '2025-03-01 00:00:00'), "
               "('9999.001', '1.00', 3, '55', 'H', TIMESTAMP '2025-06-02 08:00:00')");
    EXPECT_EQ(TX2NFe::retornaVigenciaNotaTecnica("9999.001", "", "Homologação", "1.00", 3), QDateTime(QDate(2025, 6, 2), QTime(8, 0)));
    EXPECT_EQ(TX2NFe::retornaVigenciaNotaTecnica("9999.001", "55", "H", "1.00", 7), QDateTime(QDate(2025, 3, 1), QTime(0, 0)));
    EXPECT_FALSE(TX2NFe::retornaVigenciaNotaTecnica("9999.001", "55", "P", "1.00", 3).isValid());
    EXPECT_FALSE(TX2NFe::retornaVigenciaNotaTecnica("9999.001", "65", "H", "1.00", 3).isValid());
}
