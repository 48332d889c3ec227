#include "printing/MotorNotaSaida_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace printing {

const char Selecao_Notas_SQL[] =
    " AND (NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM VELMO.CLAUSULA_IN WHERE CHAVE = 0)"
    " OR NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA = ANY (CAST(:lista_notas AS numeric[])))"
    " ORDER BY NOTA_SAIDA.NOTA_SAIDA";
// One note of the selection: the call that prints each note on its company's layout.
const char Selecao_Nota_Unica_SQL[] =
    " AND (NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA IN (SELECT NUMERO FROM VELMO.CLAUSULA_IN WHERE CHAVE = 0)"
    " OR NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA = ANY (CAST(:lista_notas AS numeric[])))"
    " AND NOTA_SAIDA.SEQUENCIAL_NOTA_SAIDA = CAST(:nota_unica AS numeric)"
    " ORDER BY NOTA_SAIDA.NOTA_SAIDA";
const char Numero_Formulario_SQL[] =
    "SELECT velmo_mat.proximo_numero_nota(CAST(:empresa AS numeric), NULL, NULL, 1, true, CAST(:salta AS integer) = 1) "
    "AS proxima_nota";
const char Inscricao_Formatada_SQL[] =
    "SELECT velmo.formata_rg_inscricao(CAST(:inscricao AS varchar), CAST(:tipo_pessoa AS varchar), "
    "CAST(:uf AS varchar)) AS inscricao_estadual_cliente FROM velmo.dual";

const char Numero_Formulario_Meskor_SQL[] =
    "SELECT /*PRG#7926*/ velmo_mat.proximo_numero_nota(CAST(:empresa AS numeric), NULL, NULL, 1, true, "
    "CAST(:salta AS integer) = 1) AS proxima_nota";

// The plant whose goods the note carries: its inspection number and name.
const char Origem_Mercadoria_SQL[] =
    "SELECT /*PRG#7780*/ e.sif, e.razao_social AS razao_social_empresa FROM velmo_fis.empresa e "
    "WHERE e.codigo_empresa = CAST(:empresa AS numeric)";
// The schedule price of every item of the note, in the body's order, in one reading: the
// products' price in the configuration's fiscal schedule, when above 0.
const char Pauta_Fiscal_SQL[] =
    "SELECT /*PRG#7780*/ pr.codigo_produto, i.valor_unitario, t.preco "
    "FROM velmo_ven.item_saida_produto i "
    "JOIN velmo_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto "
    "JOIN velmo_ven.item_tabela_preco t ON t.sequencial_produto = i.sequencial_produto AND t.preco > 0 "
    " AND t.sequencial_tabela_preco = (SELECT c.tabela_pauta FROM velmo.config_velmo c WHERE c.id = 1) "
    "WHERE i.sequencial_nota_saida = CAST(:seq_nota AS numeric) "
    "ORDER BY pr.codigo_produto, i.id_item_saida_produto";
// The distinct fiscal classifications of the note's products, each with its NCM.
const char Ncm_Nota_SQL[] =
    "SELECT /*PRG#7780*/ DISTINCT cf.codigo_classificacao_fiscal, "
    "CAST(cf.codigo_classificacao_fiscal AS varchar(10)) AS codigo_classificacao, cf.codigo_ncm AS classificacao_fiscal "
    "FROM velmo_fis.classificacao_fiscal cf "
    "JOIN velmo_ven.produto p ON p.codigo_classificacao_fiscal = cf.codigo_classificacao_fiscal "
    "JOIN velmo_ven.item_saida_produto ns ON ns.sequencial_produto = p.sequencial_produto "
    "WHERE ns.sequencial_nota_saida = CAST(:seq_nota AS numeric) ORDER BY cf.codigo_classificacao_fiscal, 3";
const char Motorista_Romaneio_SQL[] =
    "SELECT /*PRG#7780*/ r.sequencial_romaneio, r.codigo_motorista, f.nome AS nome_motorista "
    "FROM velmo_ven.romaneio r JOIN velmo_rh.funcionario f ON f.codigo_funcionario = r.codigo_motorista "
    "WHERE r.sequencial_romaneio = CAST(:sequencial_romaneio AS numeric)";

const char Motorista_Documento_SQL[] =
    " SELECT /*PRG#8163*/ r.sequencial_romaneio, r.codigo_motorista, f.nome AS nome_motorista, e.cpf_cnpj, e.tipo_entidade "
    "   FROM velmo_ven.romaneio r JOIN velmo_rh.funcionario f ON f.codigo_funcionario = r.codigo_motorista "
    "   JOIN velmo_ven.entidade e ON e.id_entidade = f.id_entidade "
    "  WHERE r.sequencial_romaneio = CAST(:sequencial_romaneio AS numeric)";
const char Sequencia_Formulario_Empresa_SQL[] =
    "SELECT /*PRG#7869*/ 1 FROM velmo_mat.nota_saida_sequencia s WHERE s.codigo_empresa = CAST(:empresa AS numeric) LIMIT 1";

// The state of the note's company (the freight line of the continuous form).
const char Uf_Empresa_Nota_SQL[] =
    " SELECT /*PRG#6197*/ e.uf FROM velmo_mat.nota_saida ns JOIN velmo_fis.empresa e ON e.codigo_empresa = ns.codigo_empresa"
    "  WHERE ns.sequencial_nota_saida = CAST(:nota_saida AS numeric)";

// A note printed with its stored number: its state and series, the order's print date.
const char Marca_Nota_Serie_SQL[] =
    "CALL /*PRG#7592*/ velmo_mat.marca_nota_impressa_serie(CAST(:sequencial_nota_saida AS numeric))";
// The order's note observation, without carriage returns.
const char Observacao_Pedido_SQL[] =
    " select /*PRG#7592*/ REPLACE(observacao_nota, CHR(13), '') observacao from velmo_ven.pedido "
    "  where sequencial_pedido = CAST(:sequencial AS numeric) ";

// The contract number of the note (foreign customers' additional data).
const char Numero_Contrato_SQL[] =
    "SELECT /*PRG#7592*/ VELMO_PCP.NUMERO_CONTRATO(N.SEQUENCIAL_NOTA_SAIDA) NUMERO_CONTRATO "
    "  FROM VELMO_MAT.NOTA_SAIDA N"
    " WHERE N.SEQUENCIAL_NOTA_SAIDA = CAST(:seq_nota_saida AS numeric)";

// The customer's person type as its row holds it.
const char Tipo_Pessoa_Cliente_SQL[] =
    "select tipo_pessoa from velmo_fin.cliente where codigo_cliente = CAST(:codigo_cliente AS numeric)";
// The first of the order's titles by due date (the original one where the species prints it).
const char Primeiro_Titulo_Pedido_SQL[] =
    "SELECT /*PRG#7781*/ t.numero_titulo, CASE WHEN ec.impressao_vencimento_fat = 'O' "
    "THEN COALESCE(t.data_vencimento_original, t.data_vencimento) ELSE t.data_vencimento END AS data_vencimento, t.valor "
    "FROM velmo_fin.relacionamento_titulo_receber r "
    "JOIN velmo_fin.titulo_receber t ON t.sequencial_titulo_receber = r.sequencial_titulo_receber "
    "LEFT JOIN velmo_fin.especie_cobranca ec ON ec.id_especie_cobranca = t.id_especie_cobranca "
    "WHERE r.sequencial_pedido = CAST(:sequencial_pedido AS numeric) ORDER BY 2, 1 LIMIT 1";
// Around the screen's note query: the customer's data from the note's rural property where it
// has them (none of the registrations for a customer abroad), and the property's CNPJ.
const char Notas_Propriedade_Antes_SQL[] =
    "SELECT /*PRG#7781*/ CAST(COALESCE(NULLIF(prd.endereco, ''), nd.endereco_cliente) AS varchar(130)) AS endereco_cliente, "
    "CAST(COALESCE(NULLIF(prd.bairro, ''), nd.bairro_cliente) AS varchar(60)) AS bairro_cliente, "
    "CAST(CASE WHEN cld.uf = 'EX' THEN NULL ELSE COALESCE(NULLIF(prd.cgc, ''), nd.cgc_cliente) END AS varchar(20)) AS cgc_cliente, "
    "CAST(CASE WHEN cld.uf = 'EX' THEN NULL ELSE COALESCE(NULLIF(prd.inscricao_estadual, ''), nd.inscricao_estadual_cliente) END "
    " AS varchar(20)) AS inscricao_estadual_cliente, "
    "CAST(CASE WHEN cld.uf = 'EX' THEN NULL ELSE COALESCE(NULLIF(prd.telefone, ''), nd.fone_cliente) END AS varchar(20)) AS fone_cliente, "
    "CAST(COALESCE(NULLIF(prd.cidade, ''), nd.cidade_cliente) AS varchar(60)) AS cidade_cliente, "
    "CAST(CASE WHEN cld.uf = 'EX' THEN NULL ELSE COALESCE(NULLIF(prd.cep, ''), nd.cep_cliente) END AS varchar(10)) AS cep_cliente, "
    "CAST(CASE WHEN cld.uf = 'EX' THEN NULL ELSE COALESCE(NULLIF(prd.uf, ''), nd.uf_cliente) END AS varchar(2)) AS uf_cliente, "
    "CAST(NULLIF(prd.cgc, '') AS varchar(14)) AS cnpj_pr, nd.* FROM (";
const char Notas_Propriedade_Depois_SQL[] =
    ") nd JOIN velmo_mat.nota_saida nsd ON nsd.sequencial_nota_saida = nd.sequencial_nota_saida "
    "JOIN velmo_fin.cliente cld ON cld.codigo_cliente = nsd.codigo_cliente "
    "LEFT JOIN velmo_coop.propriedade_rural prd ON prd.id_propriedade_rural = nsd.id_propriedade_rural "
    "ORDER BY nd.nota_saida";

const char Porta_Tipo_Faturamento_SQL[] =
    "SELECT porta_impressora FROM velmo_ven.tipo_faturamento WHERE id_tipo_faturamento = CAST(:id AS numeric)";

// A sale to a public body: the ICMS its items' reduced bases carry, each line rounded to cents;
// the tax group's row of the order's category and the region of the customer's state, rates above 0.
const char Icms_Orgao_Publico_SQL[] =
    "SELECT /*PRG#6197*/ COALESCE(sum(round((COALESCE(i.base_icms, 0) - round(COALESCE(i.base_icms, 0) * COALESCE(ig.reducao, 0) "
    " / 100, 2)) * ig.aliquota / 100, 2)), 0) AS valor_icms "
    "FROM velmo_ven.item_saida_produto i JOIN velmo_mat.nota_saida n ON n.sequencial_nota_saida = i.sequencial_nota_saida "
    "JOIN velmo_ven.pedido p ON p.sequencial_pedido = n.sequencial_pedido "
    "JOIN velmo_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto "
    "JOIN velmo_fin.cliente c ON c.codigo_cliente = n.codigo_cliente JOIN velmo_mat.estado es ON es.uf = c.uf "
    "JOIN velmo_ven.item_grupo_icms ig ON ig.codigo_grupo_icms = pr.codigo_grupo_icms "
    " AND ig.sequencial_categoria_pedido = p.sequencial_categoria_pedido AND ig.destino = es.codigo_regiao_uf "
    "WHERE i.sequencial_nota_saida = CAST(:sequencial_nota_saida AS numeric) AND ig.aliquota > 0";
// The note's reduced-base lines: per ICMS rate, the sum of its distinct bases with an
// observation, when an item's tax group reduces the base.
const char Base_Reduzida_SQL[] =
    "SELECT /*PRG#6197*/ CAST('Base C.Reduz.' || rtrim(rtrim(to_char(x.aliquota, 'FM99990.9999'), '0'), '.') || '%.R$' "
    " AS varchar(40)) AS observacao, sum(x.base_calculo) AS base_calculo "
    "FROM (SELECT DISTINCT t.aliquota, t.base_calculo FROM velmo_fis.tributacao_saida t "
    " WHERE t.sequencial_nota_saida = CAST(:sequencial_nota_saida AS numeric) AND COALESCE(trim(t.observacao), '') <> '' "
    " AND t.aliquota > 0 AND EXISTS (SELECT 1 FROM velmo_ven.item_saida_produto i "
    "  JOIN velmo_mat.nota_saida n ON n.sequencial_nota_saida = i.sequencial_nota_saida "
    "  JOIN velmo_ven.pedido p ON p.sequencial_pedido = n.sequencial_pedido "
    "  JOIN velmo_ven.produto pr ON pr.sequencial_produto = i.sequencial_produto "
    "  JOIN velmo_fin.cliente c ON c.codigo_cliente = n.codigo_cliente JOIN velmo_mat.estado es ON es.uf = c.uf "
    "  JOIN velmo_ven.item_grupo_icms ig ON ig.codigo_grupo_icms = pr.codigo_grupo_icms "
    "  AND ig.sequencial_categoria_pedido = p.sequencial_categoria_pedido AND ig.destino = es.codigo_regiao_uf "
    "  WHERE i.sequencial_nota_saida = t.sequencial_nota_saida AND ig.reducao > 0)) x "
    "GROUP BY x.aliquota ORDER BY x.aliquota";
// The series a note printed with its stored number takes: the company's when it numbers its
// notes, else "1".
const char Serie_Controlada_SQL[] =
    "SELECT /*PRG#6197*/ CAST(CASE WHEN COALESCE(p.controla_numeracao_nota, 0) <> 0 THEN p.serie ELSE '1' END AS varchar(5)) AS serie "
    "FROM velmo.dual LEFT JOIN velmo_ven.parametros p ON p.codigo_empresa = CAST(:empresa AS numeric)";

VELMO_SQL_CATALOG(MotorNotaSaida, Icms_Orgao_Publico_SQL);
VELMO_SQL_CATALOG(MotorNotaSaida, Base_Reduzida_SQL);
VELMO_SQL_CATALOG(MotorNotaSaida, Serie_Controlada_SQL);
VELMO_SQL_CATALOG(MotorNotaSaida, Numero_Formulario_SQL);
VELMO_SQL_CATALOG(MotorNotaSaida, Motorista_Documento_SQL);
VELMO_SQL_CATALOG(MotorNotaSaida, Sequencia_Formulario_Empresa_SQL);
VELMO_SQL_CATALOG(MotorNotaSaida, Porta_Tipo_Faturamento_SQL);
VELMO_SQL_CATALOG(MotorNotaSaida, Inscricao_Formatada_SQL);
VELMO_SQL_CATALOG(MotorNotaSaida, Numero_Formulario_Meskor_SQL);
VELMO_SQL_CATALOG(MotorNotaSaida, Origem_Mercadoria_SQL);
VELMO_SQL_CATALOG(MotorNotaSaida, Pauta_Fiscal_SQL);
VELMO_SQL_CATALOG(MotorNotaSaida, Ncm_Nota_SQL);
VELMO_SQL_CATALOG(MotorNotaSaida, Motorista_Romaneio_SQL);
VELMO_SQL_CATALOG(MotorNotaSaida, Uf_Empresa_Nota_SQL);
VELMO_SQL_CATALOG(MotorNotaSaida, Marca_Nota_Serie_SQL);
VELMO_SQL_CATALOG(MotorNotaSaida, Observacao_Pedido_SQL);
VELMO_SQL_CATALOG(MotorNotaSaida, Numero_Contrato_SQL);
VELMO_SQL_CATALOG(MotorNotaSaida, Tipo_Pessoa_Cliente_SQL);
VELMO_SQL_CATALOG(MotorNotaSaida, Primeiro_Titulo_Pedido_SQL);

// The column of SET may not carry the table's alias here.
const char Marca_Nfe_Avulsa_SQL[] =
    " UPDATE velmo_nfe.nota_fiscal t"
    "    SET situacao = 'A' "
    "  WHERE t.id_nota_fiscal in (  SELECT s.id_nota_fiscal "
    "                                 FROM velmo_mat.nota_saida s  "
    "                                WHERE s.sequencial_nota_saida = CAST(:sequencial_nota_saida AS numeric) ) ";

}  // namespace printing
