#pragma once
// The notes the NF-e hand-off tests write, and the window they run gerarNFe on as the reprint does.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>

#include "billing/FaturamentoTeste.h"
#include "fixtures/LayoutCheck.h"
#include "frame/U_NFe_Msg.h"
#include "frame/U_Preview.h"
#include "invoicing/U_NFe.h"
#include "invoicing/U_NFe_Arquivo.h"
#include "platform/rtl/ScopeExit.h"

namespace nfe_teste {

using namespace platform::ui;
using invoicing::TF_NFe;

// Company 4401 bills load 77: note 1234 to a domestic butcher (two items, one weighed twice, a
// title), note 1235 abroad carried by the company itself with a long list of tax rows, note 1236
// without tax rows (left out by the header query).
inline constexpr char kNFeNotas[] = R"SQL(
INSERT INTO velmo_fin.cidade (id_cidade, descricao, uf, codigo_municipio_ibge) VALUES
 (4401, 'SAO PAULO', 'SP', 3550308), (4402, 'CAMPINAS', 'SP', 3509502);
INSERT INTO velmo_fin.cep (cep, logradouro, codigo_cidade, bairro) VALUES ('01001000', 'RUA UM', 4401, 'CENTRO');
INSERT INTO velmo_mat.estado (uf, codigo_regiao_uf) VALUES ('SP', 3) ON CONFLICT DO NOTHING;
INSERT INTO velmo_fis.pais (id_pais, nome, codigo_pais) VALUES (4401, 'Brasil', 1058), (4402, 'Uruguai', 8451);
INSERT INTO velmo_fis.empresa (codigo_empresa, razao_social, nome_fantasia, ramo_atividade, cgc, uf, cep, inscricao_estadual,
  telefone, endereco, numero, bairro, sif)
 VALUES (4401, 'FRIGORIFICO MODELO LTDA', 'MODELO', 'FRIG', '00.000.000/0001-91', 'SP', '01001000', '110.042.490.114',
  '(11) 3333-4444', 'RUA UM', '10', 'CENTRO', '1234');
INSERT INTO velmo_ven.parametros (codigo_empresa, versao_xml_nfe, versao_processo_emissao_nfe, identificacao_ambiente_nfe,
  tipo_emissor, imprime_danfe_conferencia, utiliza_nfe, utiliza_selo_fiscal, ip_nfe, porta_nfe)
 VALUES (4401, '2.00', '1.0', 1, 2, 0, 1, 0, '127.0.0.1', 8080);
INSERT INTO velmo_mat.nfe_estabelecimento_produtor (cgc, nome_produtor) VALUES ('00000000000191', NULL);
INSERT INTO velmo_ven.entidade (id_entidade, nome, tipo_pessoa, id_pais, cpf_cnpj) VALUES
 (4401, 'ACOUGUE', 'J', 4401, NULL), (4402, 'IMPORTADORA', 'E', 4402, NULL), (4403, 'TRANSPORTES', 'J', NULL, NULL);
INSERT INTO velmo_fin.cliente (codigo_cliente, uf, cgc, tipo_pessoa, razao_social, inscricao_estadual, endereco, numero,
  bairro, codigo_cidade, cep, telefone, id_entidade) VALUES
 (4401, 'SP', '11.222.333/0001-81', 'J', 'ACOUGUE D''OESTE "BOM PRECO"', 'ISENTO', 'AV DOIS', NULL, 'VILA', 4402,
  '13010-000', '(19) 3232-1000', 4401),
 (4402, 'EX', NULL, 'E', 'IMPORTADORA DEL SUR', NULL, 'CALLE 8', '120', 'CENTRO', NULL, NULL, NULL, 4402);
INSERT INTO velmo_ven.transportadora (sequencial_transportadora, razao_social, cgc, id_entidade, endereco, codigo_cidade,
  inscricao_estadual) VALUES
 (4401, 'TRANSPORTES RAPIDO', '44.555.666/0001-72', 4403, 'RUA TRES 5', 4402, 'ISENTO'),
 (4402, 'FROTA PROPRIA', '', NULL, NULL, NULL, NULL);
INSERT INTO velmo_ven.condicao_pagamento (sequencial_condicao_pagamento, codigo_condicao_pagamento, descricao, tipo_condicao)
 VALUES (4401, '30', '30 DIAS', 1);
INSERT INTO velmo_ven.categoria_pedido (sequencial_categoria_pedido, descricao) VALUES (4401, 'VENDA');
INSERT INTO velmo_ven.romaneio (sequencial_romaneio, codigo_empresa, placa_veiculo, uf_placa, numero_lacre, nome_motorista)
 VALUES (77, 4401, 'ABC-1234', 'SP', '778', 'JOSE');
INSERT INTO velmo_ven.pedido (sequencial_pedido, numero_pedido, ordem_carregamento, codigo_empresa, codigo_cliente,
  sequencial_romaneio, sequencial_condicao_pagamento, sequencial_categoria_pedido) VALUES
 (4401, 501, 1, 4401, 4401, 77, 4401, 4401), (4402, 502, 2, 4401, 4402, 77, NULL, 4401);
INSERT INTO velmo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, numero_documento, serie, data_emissao) VALUES
 (4401, 4401, 1234, '1', '2026-12-15'), (4402, 4401, 1235, '1', '2026-12-15'), (4403, 4401, 1236, '1', '2026-12-15');
INSERT INTO velmo_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, sequencial_pedido, sequencial_romaneio,
  codigo_cliente, serie, situacao, data_emissao, data_saida, total_produtos, valor_total, sequencial_transportadora,
  tipo_frete, peso_liquido, peso_bruto, quantidade_volumes, especie_volumes, id_nota_fiscal, observacoes_corpo) VALUES
 (4401, 1234, 4401, 4401, 77, 4401, '1', 'G', '2026-12-15', '2026-12-15', 270, 270, 4401, 'F', 27, 28.5, 3, 'CAIXA',
  4401, NULL),
 (4402, 1235, 4401, 4402, 77, 4402, '1', 'G', '2026-12-15', '2026-12-15', 100, 100, 4402, 'C', 10, 10.4, 1, 'CAIXA',
  4402, 'EXPORTACAO'),
 (4403, 1236, 4401, 4401, 77, 4401, '1', 'G', '2026-12-15', '2026-12-15', 10, 10, NULL, 'F', 1, 1, 1, 'CAIXA', 4403, NULL);
INSERT INTO velmo_mat.natureza_operacao (codigo_natureza_operacao, tipo_natureza, descricao) VALUES
 (5101, 'S', 'VENDA DE PRODUCAO'), (7101, 'S', 'VENDA DE PRODUCAO AO EXTERIOR');
INSERT INTO velmo_fis.classificacao_fiscal (codigo_classificacao_fiscal, codigo_ncm) VALUES (4401, '0201.30.00');
INSERT INTO velmo_ven.produto (sequencial_produto, codigo_produto, unidade_medida, codigo_classificacao_fiscal,
  descricao_faturamento, descricao_exportacao) VALUES
 (4401, 1001, 'KG', 4401, 'CONTRA FILE', 'STRIPLOIN'), (4402, 1002, 'KG', 4401, 'CUPIM', 'HUMP');
INSERT INTO velmo_ven.item_saida_produto (id_item_saida_produto, sequencial_nota_saida, sequencial_produto, quantidade, peso,
  valor_unitario, desconto, tipo_unidade_medida, codigo_situacao_tributaria, codigo_natureza_operacao, base_icms,
  aliquota_icms, valor_icms, situacao_ipi, base_ipi, aliquota_ipi, valor_ipi, situacao_pis, base_pis, percentual_pis,
  valor_pis, situacao_cofins, base_cofins, percentual_cofins, valor_cofins) VALUES
 (44011, 4401, 4401, 1, 2, 10, 0, 'P', '000', 5101, 20, 12, 2.4, NULL, NULL, NULL, NULL, '001', 20, 1.65, 0.33, '001', 20,
  7.6, 1.52),
 (44012, 4401, 4402, 2, 25, 10, 0, 'P', '040', 5101, NULL, NULL, NULL, '050', 250, 5, 12.5, '007', NULL, NULL, NULL, '099',
  250, 7.6, 19),
 (44021, 4402, 4401, 1, 10, 10, 0, 'P', '041', 7101, NULL, NULL, NULL, NULL, NULL, NULL, NULL, '099', 100, 1.65, 1.65,
  '007', NULL, NULL, NULL),
 (44031, 4403, 4401, 1, 1, 10, 0, 'P', '000', 5101, 10, 12, 1.2, NULL, NULL, NULL, NULL, '001', 10, 1.65, 0.17, '001', 10,
  7.6, 0.76);
INSERT INTO velmo_ven.item_saida_produto_lote (id_item_saida_produto_lote, id_item_saida_produto, peso) VALUES
 (44011, 44012, 10), (44012, 44012, 15);
INSERT INTO velmo_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, tipo_imposto, tipo_tributacao,
  codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado, observacao) VALUES
 (44011, 4401, 1, 1, 5101, 20, 12, 2.4, 'ICMS PROPRIO'), (44012, 4401, 3, 2, 5101, 20, 1.65, 0.33, NULL),
 (44013, 4401, 4, 2, 5101, 270, 7.6, 20.52, NULL);
INSERT INTO velmo_fis.tributacao_saida (id_tributacao_saida, sequencial_nota_saida, tipo_imposto, tipo_tributacao,
  codigo_natureza_operacao, base_calculo, aliquota, imposto_debitado, observacao)
 SELECT 44100 + g, 4402, 1, 1, 7101, 1000 + g, 0, 0, 'ISENCAO EXPORTACAO ' || lpad(CAST(g AS text), 3, '0')
   FROM generate_series(1, 45) g;
INSERT INTO velmo_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, codigo_empresa_local, codigo_cliente,
  data_vencimento, valor, titulo_adiantamento) VALUES (4401, '1234/1', 4401, 4401, '2027-01-14', 270, 0);
INSERT INTO velmo_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida, sequencial_pedido)
 VALUES (4401, 4401, 4401);
UPDATE velmo.config_velmo SET recupera_ipi = 1;
SET velmo.sysdate_fixed = '2026-12-15 09:30:45';
)SQL";

// Incoming note 555 buys firewood and bags from a rural producer, brought by the company's own
// fleet (a carrier without CNPJ) on the company's freight.
inline constexpr char kNFeEntradaSuprimento[] = R"SQL(
INSERT INTO velmo_ven.entidade (id_entidade, nome, tipo_pessoa, cpf_cnpj, endereco, numero, bairro, codigo_cidade, uf,
  cep, id_pais) VALUES (4471, 'JOAO DA SILVA', 'F', '123.456.789-09', 'RUA CINCO', '50', 'CENTRO', 4402, 'SP',
  '13010-100', 4401);
INSERT INTO velmo_mat.fornecedor (codigo_fornecedor, id_entidade, razao_social) VALUES (4471, 4471, 'JOAO DA SILVA');
INSERT INTO velmo_coop.propriedade_rural (id_propriedade_rural, nome, endereco, cep, uf, inscricao_produtor, telefone)
 VALUES (4471, 'SITIO ESPERANCA', 'ESTRADA DO SITIO KM 4', '13109-000', 'SP', '12.345.678-9', '(19) 99876-5432');
INSERT INTO velmo_fis.modelo_documento_efd (id_modelo_documento_efd, codigo, descricao) VALUES (4471, '55', 'NF-e');
INSERT INTO velmo_mat.natureza_operacao (codigo_natureza_operacao, tipo_natureza, descricao) VALUES
 (1101, 'E', 'COMPRA PARA INDUSTRIALIZACAO');
INSERT INTO velmo_mat.material (codigo_material, unidade_medida, descricao, codigo_classificacao_fiscal) VALUES
 ('LENHA', 'M3', 'LENHA DE EUCALIPTO', 4401), ('EMB-01', 'UN', 'EMBALAGEM PLASTICA', 4401);
INSERT INTO velmo_nfe.nota_fiscal (id_nota_fiscal, codigo_empresa, numero_documento, serie, data_emissao) VALUES
 (4471, 4401, 555, '1', '2026-12-14');
INSERT INTO velmo_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, data_emissao,
  data_entrada, codigo_fornecedor, id_propriedade_rural, id_nota_fiscal, id_modelo_documento_efd,
  sequencial_transportadora, tipo_frete, especie_volumes, peso_liquido, peso_bruto, total_produtos, valor_total,
  observacoes, observacoes_adicionais) VALUES
 (4471, 4401, 555, '1', '2026-12-14', '2026-12-15', 4471, 4471, 4471, 4471, 4402, 'C', 'GRANEL', 12000, 12500, 1250,
  1262.5, 'ENTREGA NA FAZENDA', 'PRODUTOR RURAL');
INSERT INTO velmo_fis.tributacao_entrada (id_tributacao_entrada, sequencial_nota_entrada, tipo_imposto, tipo_tributacao,
  codigo_natureza_operacao, base_calculo, aliquota, imposto_creditado) VALUES
 (44711, 4471, 1, 1, 1101, 0, 0, 0), (44712, 4471, 2, 1, 1101, 250, 5, 12.5);
INSERT INTO velmo_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, quantidade,
  valor_total, valor_unitario, codigo_natureza_operacao, detalhes, codigo_situacao_tributaria, situacao_ipi, base_ipi,
  aliquota_ipi, valor_ipi, situacao_pis, situacao_cofins) VALUES
 (44711, 4471, 'LENHA', 20, 1000, 50, 1101, NULL, '041', NULL, NULL, NULL, NULL, '007', '007'),
 (44712, 4471, 'EMB-01', 100, 250, 2.5, 1101, 'SACOS PARA RACAO 50KG', '040', '000', 250, 5, 12.5, '007', '007');
)SQL";

inline QByteArray NFeLe(const QString& caminho) {
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline QByteArray NFeGolden(const QString& nome) {
    const QByteArray g = NFeLe(QStringLiteral(VELMO_SOURCE_DIR "/tests/golden/nfe/") + nome);
    if (g.isEmpty()) ADD_FAILURE() << "golden file missing: " << nome.toStdString();
    return g;
}

class HandOffNFe : public billingtest::BibliotecaFaturamento {
protected:
    void SetUp() override {
        inicia(false);
        executaSql(kNFeNotas);
        executaSql("UPDATE velmo_ven.parametros SET pasta_destino_nfe = '" + pasta.path().toStdString() +
                   "' WHERE codigo_empresa = 4401");
        db().exec("CALL velmo.pkg_velmo__set_empresa(:e)", {{"e", 4401}});
        usuario = QString::fromStdString(valorSql("SELECT upper(session_user)"));
    }
    // gerarNFe on a window the test owns, as the reprint calls it.
    void gera(std::initializer_list<qint64> notas, qint64 nfini = -1, int funcao = 1, const QString& tpnf = "F") {
        invoicing::TNronf nronf{};
        int n = 0;
        for (qint64 k : notas) nronf[size_t(n++)] = k;
        invoicing::F_NFe = Form::Create<TF_NFe>(nullptr);
        invoicing::F_NFe->Show();
        rtl::ScopeExit libera{[] { invoicing::F_NFe->Free(); }};
        invoicing::F_NFe->gerarNFe(nronf, n, tpnf, nfini, funcao);
    }
    QStringList arquivos() { return QDir(pasta.path()).entryList(QDir::Files); }
    // The hand-off of `notas` writes the file `nome` byte for byte as the golden file `golden`,
    // and archives it as the text of the note `chave` in the kind's archive table.
    void confereDourado(std::initializer_list<qint64> notas, const QString& tpnf, const QString& nome,
                        const QString& golden, qint64 chave, const QStringList& semTexto = {}) {
        const QByteArray arquivo = geraArquivo(notas, tpnf, nome, semTexto);
        EXPECT_EQ(arquivo, NFeGolden(golden));
        const std::string tabela = invoicing::nfe::TipoEntrada(tpnf)
                                       ? "arquivo_texto_nfe_entrada WHERE sequencial_nota_entrada = "
                                       : "arquivo_texto_nfe WHERE sequencial_nota_saida = ";
        EXPECT_EQ(valorSql("SELECT nfe FROM velmo_mat." + tabela + std::to_string(chave)), arquivo.toStdString());
    }
    // The one file a hand-off of kind `tpnf` writes, after its success message (naming the file
    // when `nome` is given) and the list of the notes `semTexto` left without text, when any; the
    // folder is left empty for the next one.
    QByteArray geraArquivo(std::initializer_list<qint64> notas, const QString& tpnf, const QString& nome = {},
                           const QStringList& semTexto = {}) {
        script.Expect("MessageDlg",
                      nome.isEmpty() ? QStringLiteral("gerado com sucesso!")
                                     : "Arquivo " + nome + " gerado com sucesso!\rSalvo em: " + pasta.path(),
                      int(mrOk));
        if (!semTexto.isEmpty()) esperaSemTexto(semTexto);
        gera(notas, -1, 1, tpnf);
        const QStringList a = arquivos();
        EXPECT_EQ(a.size(), 1);
        if (!nome.isEmpty()) EXPECT_EQ(a.value(0), nome);
        const QByteArray conteudo = a.size() == 1 ? NFeLe(pasta.filePath(a[0])) : QByteArray();
        for (const QString& f : a) QFile::remove(pasta.filePath(f));
        return conteudo;
    }
    // The conference report's pages of a web emitter's hand-off of `notas` of kind `tpnf`; the
    // question to open the emitter is asked and answered No.
    QList<QStringList> conferenciaWeb(std::initializer_list<qint64> notas, const QString& tpnf) {
        executaSql("UPDATE velmo_ven.parametros SET tipo_emissor = 1, imprime_danfe_conferencia = 1"
                   " WHERE codigo_empresa = 4401");
        QList<QStringList> paginas;
        script.ExpectModal("F_Preview", [&paginas](Form& f) {
            const auto& r = *invoicing::F_NFe->Relatorio;
            for (int i = 0; i < r.TotalPaginas(); ++i) paginas << r.TextosDaPagina(i);
            static_cast<velmo::TF_Preview&>(f).B_Sair->Press();
        });
        script.Expect("MessageDlg", "NF-e(s) gerada(s) com sucesso!\rDeseja transmit", int(mrNo));
        gera(notas, -1, 1, tpnf);
        EXPECT_TRUE(arquivos().isEmpty());
        return paginas;
    }
    std::string arquivadas() {
        return valorSql("SELECT COALESCE(string_agg(CAST(sequencial_nota_saida AS text), ',' ORDER BY sequencial_nota_saida), '')"
                        "  FROM velmo_mat.arquivo_texto_nfe WHERE sequencial_nota_saida BETWEEN 4401 AND 4403");
    }
    // Expects the list of notes without text showing these notes in its visible grid.
    void esperaSemTexto(const QStringList& numeros) {
        script.ExpectModal("F_NFe_Msg", [numeros](Form& f) {
            auto* grid = f.Find<QTableWidget>("StringGrid1");
            ASSERT_TRUE(grid);
            ASSERT_EQ(grid->rowCount(), numeros.size());
            for (int i = 0; i < numeros.size(); ++i) EXPECT_EQ(grid->item(i, 0)->text(), numeros[i]);
            EXPECT_TRUE(layout::Ok(f));
            static_cast<velmo::TF_NFe_Msg&>(f).BitBtn_Ok->Press();
        });
    }
    QTemporaryDir pasta;
    QString usuario;
};

// The hand-off fixture with the rows of one kind's notes on top.
template <const char* Notas>
class HandOffCom : public HandOffNFe {
protected:
    void SetUp() override {
        HandOffNFe::SetUp();
        executaSql(Notas);
    }
};

// The lines of a file with the record identifier `id`.
inline QStringList Registros(const QByteArray& arquivo, const char* id) {
    return QString::fromLatin1(arquivo).split('\r').filter(QRegularExpression(QStringLiteral("^%1\\|").arg(id)));
}

}  // namespace nfe_teste
