#include "slips/U_Nota_Faturada_Detalhe_Impressao_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace slips {

// The billing address when there is one, else the main one.
#define VELMO_BOLETO_COBRANCA(cobranca, principal) \
    "CASE WHEN c.endereco_cobranca IS NULL THEN " principal " ELSE " cobranca " END"

#define VELMO_NOTA_BOLETO_COLUNAS(cliente)                                                                      \
    "SELECT DISTINCT /*PRG#4493*/ t.codigo_banco, nf.sequencial_nota_saida, nf.nota_saida, nf.valor_total, "    \
    "nf.data_emissao, c.cgc, c.inscricao_estadual, c.razao_social, "                                              \
    VELMO_BOLETO_COBRANCA("c.endereco_cobranca || ', ' || COALESCE(c.numero_cobranca, '')",                       \
                          "c.endereco || ', ' || COALESCE(c.numero, '')") " AS endereco, "                        \
    VELMO_BOLETO_COBRANCA("c.cep_cobranca", "c.cep") " AS cep, ci.descricao, ci.uf, "                             \
    "CASE t.situacao WHEN 'G' THEN 'Gerado' WHEN 'I' THEN 'Impresso' ELSE '' END AS situacao, "                  \
    "CASE WHEN c.utiliza_mora_diaria = 1 THEN c.percentual_mora_diaria ELSE ec.percentual_mora_diaria END / 100 " \
    "AS mora, "                                                                                                   \
    "(SELECT count(*) FROM velmo_ven.pedido pm "                                                                  \
    "JOIN velmo_fin.representante rp ON rp.codigo_representante = pm.codigo_representante "                      \
    "JOIN velmo_fin.tipo_comissao tc ON tc.id_tipo_comissao = rp.id_tipo_comissao "                              \
    "WHERE pm.sequencial_romaneio = r.sequencial_romaneio AND rp.id_entidade = c.id_entidade "                   \
    "AND tc.composicao = 'R') AS marchant, r.distribuir"

#define VELMO_NOTA_BOLETO_ORIGEM(cliente)                                                                         \
    " FROM velmo_fin.relacionamento_titulo_receber rt "                                                           \
    "JOIN velmo_fin.titulo_receber t ON t.sequencial_titulo_receber = rt.sequencial_titulo_receber "             \
    "JOIN velmo_ven.pedido p ON p.sequencial_pedido = rt.sequencial_pedido "                                     \
    "JOIN velmo_mat.nota_saida nf ON nf.sequencial_pedido = p.sequencial_pedido "                               \
    "JOIN velmo_ven.romaneio r ON r.sequencial_romaneio = nf.sequencial_romaneio "                               \
    "JOIN velmo_fin.cliente c ON c.codigo_cliente = " cliente " "                                                 \
    "JOIN velmo_fin.especie_cobranca ec ON ec.id_especie_cobranca = p.id_especie_cobranca "                      \
    "LEFT JOIN velmo_fin.cep ce ON ce.cep = " VELMO_BOLETO_COBRANCA("c.cep_cobranca", "c.cep") " "              \
    "LEFT JOIN velmo_fin.cidade ci ON ci.id_cidade = ce.codigo_cidade "                                         \
    "WHERE ec.tipo = 'CO' AND t.data_baixa IS NULL AND nf.sequencial_romaneio = :romaneio "                      \
    "ORDER BY nf.nota_saida"

const char Q_NotaBoleto_SQL[] = VELMO_NOTA_BOLETO_COLUNAS("t.codigo_cliente") VELMO_NOTA_BOLETO_ORIGEM("t.codigo_cliente");
const char Q_NotaBoletoMarchant_SQL[] = VELMO_NOTA_BOLETO_COLUNAS("nf.codigo_cliente") ", nf.sequencial_categoria_pedido"
    VELMO_NOTA_BOLETO_ORIGEM("nf.codigo_cliente");
#undef VELMO_NOTA_BOLETO_COLUNAS
#undef VELMO_NOTA_BOLETO_ORIGEM

const char Q_IndiceBoleto_SQL[] =
    "SELECT /*PRG#4492*/ t.sequencial_titulo_receber, t.numero_titulo, t.codigo_indice "
    "FROM velmo_fin.titulo_receber t "
    "JOIN velmo_fin.relacionamento_titulo_receber r ON r.sequencial_titulo_receber = t.sequencial_titulo_receber "
    "JOIN velmo_mat.nota_saida n ON n.sequencial_nota_saida = r.sequencial_nota_saida "
    "WHERE n.sequencial_romaneio = :sequencial_romaneio AND CAST(:nota AS varchar) = 'F' "
    "AND (CAST(:sequencial_nota_saida AS numeric) = 0 OR n.sequencial_nota_saida = CAST(:sequencial_nota_saida AS numeric)) "
    "AND t.codigo_indice IS NOT NULL ORDER BY t.numero_titulo";

// The title's amount at the base date when it is kept in an index other than the currency.
#define VELMO_BOLETO_VALOR                                                                        \
    "CASE WHEN titulo_receber.codigo_indice IS NOT NULL AND titulo_receber.codigo_indice <> 1 "   \
    "THEN titulo_receber.valor * velmo_fin.valor_indice(titulo_receber.codigo_indice, "           \
    "CAST(:data_base AS timestamp)) ELSE titulo_receber.valor END"

const char Q_Impressao_Boleto_SQL[] =
    "SELECT DISTINCT /*PRG#4493*/ CAST(:numero_primeiro_boleto AS numeric) AS numero_primeiro_boleto, "
    "titulo_receber.sequencial_titulo_receber, titulo_receber.data_emissao, titulo_receber.numero_titulo, "
    "titulo_receber.numero_titulo_banco, "
    "CASE WHEN ec.impressao_vencimento_fat = 'O' THEN titulo_receber.data_vencimento_original "
    "ELSE titulo_receber.data_vencimento END AS data_vencimento, "
    VELMO_BOLETO_VALOR " AS valor, "
    "round(" VELMO_BOLETO_VALOR " * titulo_receber.desconto / 100, 2) AS valor_desconto, "
    "titulo_receber.data_desconto, titulo_receber.mora_diaria, titulo_receber.codigo_empresa_local AS codigo_empresa, "
    "e.cgc AS cnpj, e.razao_social AS nome_empresa, c.razao_social, velmo.formata_cnpj(c.cgc) AS cnpj_cliente, "
    "c.endereco || ' ' || COALESCE(c.numero, '') || ' - ' || COALESCE(c.bairro, '') AS endereco_bairro_cliente, "
    "'CEP: ' || COALESCE(c.cep_cobranca, '') || ' - ' || COALESCE(cc.descricao, '') AS cep_cidade_cliente, "
    VELMO_BOLETO_COBRANCA("c.endereco_cobranca", "c.endereco") " AS endereco, "
    VELMO_BOLETO_COBRANCA("c.bairro_cobranca", "c.bairro") " AS bairro, "
    VELMO_BOLETO_COBRANCA("c.cep_cobranca", "c.cep") " AS cep, "
    "c.razao_social || ', ' || COALESCE(velmo.formata_cnpj(c.cgc), '') AS nome_cgc_cliente, "
    "c.codigo_cliente || '/' || COALESCE(CAST(p.codigo_representante AS varchar), '') AS codigo_cliente_representante, "
    VELMO_BOLETO_COBRANCA("COALESCE(c.uf_cobranca, cc.uf)", "c.uf") " AS uf, p.codigo_representante, c.codigo_cliente, "
    VELMO_BOLETO_COBRANCA("cc.descricao", "cp.descricao") " AS cidade, "
    "ec.valor_minimo AS valor_minimo_boleto, ec.taxa_adicional, ' ' AS instrucao, ' ' AS observacao_especie, "
    "CASE WHEN c.utiliza_mora_diaria = 1 THEN c.percentual_mora_diaria ELSE ec.percentual_mora_diaria END / 100 AS mora "
    "FROM velmo_fin.titulo_receber titulo_receber "
    "JOIN velmo_fin.relacionamento_titulo_receber rt ON rt.sequencial_titulo_receber = titulo_receber.sequencial_titulo_receber "
    "JOIN velmo_ven.pedido p ON p.sequencial_pedido = rt.sequencial_pedido "
    "JOIN velmo_mat.nota_saida nota_saida ON nota_saida.sequencial_pedido = p.sequencial_pedido "
    "JOIN velmo_fin.especie_cobranca ec ON ec.id_especie_cobranca = p.id_especie_cobranca "
    "JOIN velmo_fin.cliente c ON c.codigo_cliente = titulo_receber.codigo_cliente "
    "LEFT JOIN velmo_fis.empresa e ON e.codigo_empresa = titulo_receber.codigo_empresa_local "
    "LEFT JOIN velmo_fin.cidade cc ON cc.id_cidade = c.codigo_cidade_cobranca "
    "LEFT JOIN velmo_fin.cidade cp ON cp.id_cidade = c.codigo_cidade "
    "WHERE titulo_receber.data_baixa IS NULL AND ec.tipo = 'CO' "
    "AND (CAST(:banco AS numeric) = 0 OR titulo_receber.codigo_banco = CAST(:banco AS numeric)) ";
#undef VELMO_BOLETO_VALOR
#undef VELMO_BOLETO_COBRANCA
const char Impressao_Boleto_FiltroNotas_SQL[] =
    "and nota_saida.sequencial_nota_saida in ( SELECT NUMERO FROM VELMO.CLAUSULA_IN WHERE CHAVE = 0) ";
const char Impressao_Boleto_Ordem_SQL[] = " order by titulo_receber.numero_titulo ";

const char Q_SequenciaBoleto_SQL[] =
    "select /*PRG# 4493*/ max(sequencial_titulo_receber) sequencial_titulo_receber from velmo_fin.titulo_receber\n"
    "where length(numero_titulo_banco) = 11";
const char Boleto_ProximoNumero_SQL[] =
    " select /*PRG# 4493*/ CAST(numero_titulo_banco AS numeric) + 1 numero_titulo_banco from velmo_fin.titulo_receber  "
    "  where sequencial_titulo_receber = :sequencial_titulo_receber ";
const char Boleto_CalculoFaturamento_SQL[] = "SELECT /*PRG# 4493*/ calculo_faturamento FROM velmo.config_velmo";
const char Boleto_ImprimeLaser_SQL[] =
    " SELECT P.IMPRIME_BOLETO_LASER FROM VELMO_FIN.PARAMETROS P  WHERE P.CODIGO_EMPRESA = :EMPRESA ";
const char Boleto_ProcedureBanco_SQL[] =
    "select    PROCEDURE_IMPRIME_BOLETO from    VELMO_FIN.BANCO where    CODIGO_BANCO = :CODIGO_BANCO";
const char Boleto_PesquisaBanco_SQL[] =
    "SELECT /*PRG#4493*/ Codigo_Banco \"Código\", Nome \"Nome\"\n"
    "FROM VELMO_FIN.Banco\n"
    " WHERE nome like :wordsearch ";

VELMO_SQL_CATALOG(NotaFaturadaBoleto, Q_NotaBoleto_SQL);
VELMO_SQL_CATALOG(NotaFaturadaBoleto, Q_NotaBoletoMarchant_SQL);
VELMO_SQL_CATALOG(NotaFaturadaBoleto, Q_IndiceBoleto_SQL);
VELMO_SQL_CATALOG(NotaFaturadaBoleto, Q_Impressao_Boleto_SQL);
VELMO_SQL_CATALOG(NotaFaturadaBoleto, Q_SequenciaBoleto_SQL);
VELMO_SQL_CATALOG(NotaFaturadaBoleto, Boleto_ProximoNumero_SQL);
VELMO_SQL_CATALOG(NotaFaturadaBoleto, Boleto_CalculoFaturamento_SQL);
VELMO_SQL_CATALOG(NotaFaturadaBoleto, Boleto_ImprimeLaser_SQL);
VELMO_SQL_CATALOG(NotaFaturadaBoleto, Boleto_ProcedureBanco_SQL);
VELMO_SQL_CATALOG(NotaFaturadaBoleto, Boleto_PesquisaBanco_SQL);

}  // namespace slips
