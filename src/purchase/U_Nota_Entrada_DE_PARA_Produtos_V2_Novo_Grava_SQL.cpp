#include "purchase/U_Nota_Entrada_DE_PARA_Produtos_V2_Novo_Grava_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace purchase {

// The note's entity as a customer (a return category) or as a supplier.
const char Q_ClienteEntidadeNota_SQL[] =
    "SELECT /* PRG# 1753 */ c.codigo_cliente FROM velmo_fin.cliente c WHERE c.id_entidade = CAST(:ID_ENTIDADE AS numeric) "
    "ORDER BY c.codigo_cliente LIMIT 1";
const char Q_FornecedorEntidadeNota_SQL[] =
    "SELECT /* PRG# 1753 */ f.codigo_fornecedor FROM velmo_mat.fornecedor f WHERE f.id_entidade = CAST(:ID_ENTIDADE AS numeric) "
    "ORDER BY f.codigo_fornecedor LIMIT 1";

// A note of the company, not cancelled, that already carries the access key.
const char Q_NotaMesmaChaveAcesso_SQL[] =
    "SELECT /* PRG# 1753 */ n.nota_entrada, n.data_entrada FROM velmo_mat.nota_entrada n "
    "WHERE n.codigo_empresa = CAST(:CODIGO_EMPRESA AS numeric) AND n.chave_acesso = CAST(:CHAVE_ACESSO_NFE AS varchar) "
    "AND COALESCE(n.situacao, 'A') <> 'C' ORDER BY n.sequencial_nota_entrada LIMIT 1";

// The header row, its key and password from their sequences; the document model's id, the
// company's connection type and voltage group for an energy model (06, 28, 29) and the freight's
// cities by their IBGE codes are read by the statement itself; the transport modality and the
// expense contract with its instalment's due date are the later generation's (null otherwise).
// The model's code goes with its id: the note screen's closing asks for it.
// Gives the note's key.
const char Q_InsereNotaEntrada_SQL[] =
    "INSERT /* PRG# 1753 */ INTO velmo_mat.nota_entrada (sequencial_nota_entrada, codigo_fornecedor, codigo_cliente, codigo_empresa, "
    "nota_entrada, serie, especie, data_emissao, data_entrada, despesas_acessorias, valor_total, desconto_valor, total_produtos, senha, "
    "conferida, base_icms, aliquota_icms, valor_icms, isentos_icms, outras_icms, base_ipi, aliquota_ipi, isentos_ipi, outras_ipi, "
    "valor_ipi, valor_frete, situacao, valor_transferido, id_categoria_nota_entrada, usuario, tipo_frete, peso_bruto, peso_liquido, "
    "especie_volumes, data_livro, substituicao_icms, origem, uf, complemento, valor_servico, impressao_base_icms, placa_veiculo, "
    "codigo_indice, necessita_ajuste_manual, chave_acesso, uf_placa, acerto_pessoa_juridica, valor_imposto_importacao, "
    "id_modelo_documento_efd, sequencial_condicao_pagamento, importada, codigo_tipo_ligacao, codigo_grupo_tensao, origem_frete, "
    "destino_frete, id_modalidade_transporte, id_contrato, vencimento_parcela, codigo_modelo_documento) "
    "SELECT nextval('velmo_mat.sq_nota_entrada'), CAST(:CODIGO_FORNECEDOR AS numeric), CAST(:CODIGO_CLIENTE AS numeric), "
    "CAST(:CODIGO_EMPRESA AS numeric), CAST(:NOTA_ENTRADA AS numeric), CAST(:SERIE AS varchar), CAST(:ESPECIE AS varchar), "
    "CAST(:DATA_EMISSAO AS timestamp), CAST(:DATA_ENTRADA AS timestamp), CAST(:DESPESAS_ACESSORIAS AS numeric), "
    "CAST(:VALOR_TOTAL AS numeric), CAST(:DESCONTOS AS numeric), CAST(:TOTAL_PRODUTOS AS numeric), nextval('velmo_mat.sq_senha_nota'), "
    "'N', 0, 0, 0, 0, 0, 0, 0, 0, 0, CAST(:VALOR_IPI AS numeric), CAST(:FRETE AS numeric), 'A', 0, "
    "CAST(:SEQUENCIAL_CATEGORIA_ENTRADA AS numeric), CAST(:USUARIO AS varchar), CAST(:TIPO_FRETE AS varchar), "
    "CAST(:PESO_BRUTO AS numeric), CAST(:PESO_LIQUIDO AS numeric), CAST(:ESPECIE_VOLUMES AS varchar), CAST(:DATA_LIVRO AS timestamp), "
    "CAST(:SUBSTITUICAO_ICMS AS numeric), 'M', CAST(:UF AS varchar), 0, CAST(:VALOR_SERVICO AS numeric), 0, "
    "CAST(:PLACA_VEICULO AS varchar), 1, 0, CAST(:CHAVE_ACESSO_NFE AS varchar), CAST(:UF_PLACA AS varchar), 0, 0, "
    "m.id_modelo_documento_efd, NULL, 1, p.codigo_tipo_ligacao, p.codigo_grupo_tensao, "
    "(SELECT c.id_cidade FROM velmo_fin.cidade c WHERE c.codigo_municipio_ibge = CAST(:MUNICIPIO_ORIGEM AS numeric) "
    "ORDER BY c.id_cidade LIMIT 1), "
    "(SELECT c.id_cidade FROM velmo_fin.cidade c WHERE c.codigo_municipio_ibge = CAST(:MUNICIPIO_DESTINO AS numeric) "
    "ORDER BY c.id_cidade LIMIT 1), "
    "CAST(:ID_MODALIDADE_TRANSPORTE AS numeric), CAST(:ID_CONTRATO AS numeric), CAST(:VENCIMENTO_PARCELA AS timestamp), m.codigo "
    "FROM (SELECT 1) u "
    "LEFT JOIN LATERAL (SELECT d.id_modelo_documento_efd, d.codigo FROM velmo_fis.modelo_documento_efd d "
    "WHERE d.codigo = CAST(:MODELO AS varchar) ORDER BY d.id_modelo_documento_efd LIMIT 1) m ON true "
    "LEFT JOIN velmo_mat.parametro_materiais p ON p.codigo_empresa = CAST(:CODIGO_EMPRESA AS numeric) "
    "AND m.codigo IN ('06', '28', '29') "
    "RETURNING sequencial_nota_entrada";

// Every item row of the note in one statement, in the order given (:ITENS, a JSON array of the
// rows by column name, amounts as exact texts). The item keys come from their sequence in that
// order; the stock quantity is what retornaQtd gives (the converted quantity when the category
// asks for the auxiliary quantity, else the quantity times the material's purchase factor of the
// unit); the PIS/COFINS credit type and base are the smallest of the CFOP's that their registers
// hold (a code the register lacks is one the item's own checks refuse). What a row leaves out
// takes the earlier generation's value: the stock quantity as above, every release flag as the
// ICMS one, no boxes, remittance or withheld ST; whether the IPI enters the ICMS base is the
// material's under :DESTACA_IPI_DO_MATERIAL, else 0.
const char Q_InsereItemNota_SQL[] =
    "INSERT /* PRG# 1753 */ INTO velmo_mat.item_entrada (sequencial_item_entrada, sequencial_nota_entrada, codigo_material, "
    "codigo_almoxarifado, aplicacao_direta, codigo_unidade_medida, quantidade, quantidade_conversao, unidade_entrada, quantidade_und, "
    "valor_mercadoria, valor_total, valor_unitario, valor_unitario_item, valor_desconto_item, desconto_nota, despesas_acessorias, "
    "valor_frete, codigo_natureza_operacao, codigo_situacao_tributaria, situacao_tributaria_icms, situacao_ipi, situacao_pis, "
    "situacao_cofins, aliquota_ipi, valor_ipi, credita_ipi, aliquota_ipi_nfe, base_ipi, valor_ipi_nfe, aliquota_icms, "
    "aliquota_icms_nfe, valor_icms, credita_icms, credita_icms_st, base_icms, reducao_base_icms, aliquota_reducao_icms_st, "
    "base_icms_st, aliquota_icms_st, valor_icms_st, aliquota_pis, percentual_pis, valor_pis, base_pis, credita_pis, aliquota_cofins, "
    "percentual_cofins, valor_cofins, base_cofins, credita_cofins, codigo_tipo_credito, codigo_base_credito, liberado_valor_icms_nfe, "
    "liberado_valor_ipi_nfe, liberado_valor_pis_nfe, liberado_valor_cofins_nfe, liberado_valor_iss, id_parametro_imp_ent_icms, "
    "id_parametro_imp_ent_ipi, id_parametro_imp_ent_piscofins, percentual_desconto, percentual_acrescimo, valor_desconto, "
    "valor_acrescimo, percentual_desconto_item, acrescimo_nota, credito_presumido_pis_cofins, base_calculo_iss, aliquota_iss, "
    "valor_iss, tributacao_alterada_manual, numero_parcela_ciap_bem, valor_original_ciap_bem, "
    "despesas_aduaneiras, base_calculo_importacao, valor_imposto_importacao, iof, destaca_ipi_base_calculo_icms, quantidade_caixa, "
    "sequencial_nota_saida, base_calculo_icms_st_retido, aliquota_icms_st_retido, aliquota_red_icms_st_retido, "
    "formato_icms_st_retido, valor_icms_st_retido) "
    "SELECT nextval('velmo_mat.sq_item_entrada'), CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric), r.codigo_material, "
    "r.codigo_almoxarifado, r.aplicacao_direta, r.codigo_unidade_medida, r.quantidade, r.quantidade_conversao, r.unidade_entrada, "
    "COALESCE(r.quantidade_und, CASE WHEN CAST(:CALCULA_QTD AS numeric) <> 0 THEN r.quantidade "
    "ELSE r.quantidade_conversao * COALESCE(velmo_mat.f_fator_conversao_compra(r.codigo_material, r.codigo_unidade_medida), 0) END), "
    "r.valor_mercadoria, r.valor_total, r.valor_unitario, r.valor_unitario_item, r.valor_desconto_item, 0, r.despesas_acessorias, "
    "r.valor_frete, r.codigo_natureza_operacao, r.codigo_situacao_tributaria, r.situacao_tributaria_icms, r.situacao_ipi, "
    "r.situacao_pis, r.situacao_cofins, r.aliquota_ipi, r.valor_ipi, r.credita_ipi, r.aliquota_ipi_nfe, r.base_ipi, r.valor_ipi_nfe, "
    "r.aliquota_icms, r.aliquota_icms_nfe, r.valor_icms, r.credita_icms, r.credita_icms_st, r.base_icms, r.reducao_base_icms, "
    "r.aliquota_reducao_icms_st, r.base_icms_st, r.aliquota_icms_st, r.valor_icms_st, r.aliquota_pis, r.percentual_pis, r.valor_pis, "
    "r.base_pis, r.credita_pis, r.aliquota_cofins, r.percentual_cofins, r.valor_cofins, r.base_cofins, r.credita_cofins, "
    "cr.tipo, cr.base, r.liberado_valor_icms_nfe, COALESCE(r.liberado_valor_ipi_nfe, r.liberado_valor_icms_nfe), "
    "COALESCE(r.liberado_valor_pis_nfe, r.liberado_valor_icms_nfe), COALESCE(r.liberado_valor_cofins_nfe, r.liberado_valor_icms_nfe), "
    "COALESCE(r.liberado_valor_iss, r.liberado_valor_icms_nfe), r.id_parametro_imp_ent_icms, r.id_parametro_imp_ent_ipi, "
    "r.id_parametro_imp_ent_piscofins, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "
    "CASE WHEN CAST(:DESTACA_IPI_DO_MATERIAL AS numeric) = 1 THEN COALESCE(vm.destaca_ipi_base_calculo_icms, 0) ELSE 0 END, "
    "r.quantidade_caixa, r.sequencial_nota_saida, r.base_calculo_icms_st_retido, r.aliquota_icms_st_retido, "
    "r.aliquota_red_icms_st_retido, r.formato_icms_st_retido, r.valor_icms_st_retido "
    "FROM (SELECT x.* FROM json_populate_recordset(CAST(NULL AS velmo_mat.item_entrada), CAST(:ITENS AS json)) "
    "WITH ORDINALITY AS x ORDER BY x.ordinality) r "
    "LEFT JOIN velmo_mat.v_material vm ON vm.codigo_material = r.codigo_material "
    "LEFT JOIN LATERAL (SELECT min(tc.codigo_credito) AS tipo, min(bc.codigo_credito) AS base "
    "FROM velmo_mat.natureza_operacao n "
    "LEFT JOIN velmo_fis.tipo_credito_cfop t ON t.codigo_natureza_operacao = n.codigo_natureza_operacao "
    "LEFT JOIN velmo_fis.tipo_credito_pis_cofins tc ON tc.codigo_credito = t.codigo_tipo_credito "
    "LEFT JOIN velmo_fis.base_credito_cfop b ON b.codigo_natureza_operacao = n.codigo_natureza_operacao "
    "LEFT JOIN velmo_fis.base_credito_pis_cofins bc ON bc.codigo_credito = b.codigo_base_credito "
    "WHERE n.codigo_natureza_operacao = r.codigo_natureza_operacao) cr ON true";

// Of the pairs (material, stock location) given, those the materials' stock register allows.
const char Q_EstoquesPermitidos_SQL[] =
    "SELECT /* PRG# 1753 */ DISTINCT e.codigo_material, e.codigo_almoxarifado FROM velmo_mat.estoque e "
    "JOIN unnest(CAST(:MATERIAIS AS varchar[]), CAST(:ALMOXARIFADOS AS numeric[])) AS p (material, almoxarifado) "
    "ON e.codigo_material = p.material AND e.codigo_almoxarifado = p.almoxarifado";

// A tax situation's kind of taxation (1: credited): ICMS and IPI by the code left-padded to three
// characters on both sides (registers keep "00" and "000" alike), the exact code first; the
// PIS/COFINS code as it is.
const char Q_SituacaoIcmsGravacao_SQL[] =
    "SELECT /* PRG# 1753 */ s.codigo_tipo_tributacao, s.substituicao_tributaria FROM velmo_fis.situacao_tributaria s "
    "WHERE lpad(s.codigo_situacao_tributaria, 3, '0') = lpad(CAST(:CODIGO AS varchar), 3, '0') "
    "ORDER BY (s.codigo_situacao_tributaria = CAST(:CODIGO AS varchar)) DESC LIMIT 1";
const char Q_SituacaoIpiGravacao_SQL[] =
    "SELECT /* PRG# 1753 */ s.codigo_tipo_tributacao FROM velmo_fis.situacao_tributaria_ipi s "
    "WHERE lpad(s.codigo_situacao_ipi, 3, '0') = lpad(CAST(:CODIGO AS varchar), 3, '0') "
    "ORDER BY (s.codigo_situacao_ipi = CAST(:CODIGO AS varchar)) DESC LIMIT 1";
const char Q_SituacaoPisCofinsGravacao_SQL[] =
    "SELECT /* PRG# 1753 */ s.codigo_tipo_tributacao, s.tributado_aliquota_zero FROM velmo_fis.situacao_tributaria_pis_cofins s "
    "WHERE s.codigo_situacao_pis_cofins = CAST(:CODIGO AS varchar) LIMIT 1";

const char Q_AtualizaQtdeCxOrdemTransferencia_SQL[] =
    "CALL velmo_pcp.pkg_ordem_transferencia__atualiza_qtde_cx_nota_entrada(CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric))";

// A learned mapping of the category per "DE" value (:DE, :PARA, arrays of the same length, each
// DE once): the row there is changes its "PARA", a new value is added.
#define VELMO_APRENDE_DE_PARA(tabela, id, sequencia, de, para)                                                              \
    "WITH d AS (SELECT * FROM unnest(CAST(:DE AS varchar[]), CAST(:PARA AS varchar[])) AS d (de, para)), "                   \
    "muda AS (UPDATE velmo_mat." tabela " t SET " para " = d.para FROM d "                                                    \
    "WHERE t.sequencial_categoria_entrada = CAST(:SEQUENCIAL_CATEGORIA_ENTRADA AS numeric) AND t." de " = d.de RETURNING t." id ") " \
    "INSERT /* PRG# 1753 */ INTO velmo_mat." tabela " (" id ", sequencial_categoria_entrada, " de ", " para ") "                \
    "SELECT nextval('velmo_mat." sequencia "'), CAST(:SEQUENCIAL_CATEGORIA_ENTRADA AS numeric), d.de, d.para FROM d "          \
    "WHERE NOT EXISTS (SELECT 1 FROM velmo_mat." tabela " t WHERE t.sequencial_categoria_entrada = "                            \
    "CAST(:SEQUENCIAL_CATEGORIA_ENTRADA AS numeric) AND t." de " = d.de)"

const char Q_AprendeCfop_SQL[] = VELMO_APRENDE_DE_PARA("depara_natureza_operacao", "id_depara_natureza_operacao",
                                                       "sq_depara_natureza_operacao", "codigo_natureza_operacao_de",
                                                       "codigo_natureza_operacao_para");
const char Q_AprendeIcms_SQL[] = VELMO_APRENDE_DE_PARA("depara_situacao_tributaria", "id_depara_st", "sq_depara_situacao_tributaria",
                                                       "codigo_st_de", "codigo_st_para");
const char Q_AprendeIpi_SQL[] = VELMO_APRENDE_DE_PARA("depara_situacao_tributaria_ipi", "id_depara_st_ipi", "sq_depara_st_ipi",
                                                      "codigo_situacao_ipi_de", "codigo_situacao_ipi_para");
const char Q_AprendePisCofins_SQL[] = VELMO_APRENDE_DE_PARA("depara_st_pis_cofins", "id_depara_st_pis_cofins", "sq_depara_st_pis_cofins",
                                                            "codigo_st_pis_cofins_de", "codigo_st_pis_cofins_para");

// The supplier's codes of the note's materials (:MATERIAIS, :CODIGOS, each material once).
const char Q_AprendeMateriaisFornecedor_SQL[] =
    "CALL velmo_mat.pkg_importacao_xml__aprende_materiais_fornecedor(CAST(:CODIGO_FORNECEDOR AS numeric), "
    "CAST(:MATERIAIS AS varchar[]), CAST(:CODIGOS AS varchar[]))";

// The units the materials arrived in with their factors (each pair once): a new pair is added as
// no default; a known one takes the factor, unless it is the material's default unit.
const char Q_AprendeConversoes_SQL[] =
    "INSERT /* PRG# 1753 */ INTO velmo_mat.conversao_unidade (codigo_material, unidade_medida_conversao, fator, unidade_default) "
    "SELECT d.material, d.unidade, d.fator, 0 FROM unnest(CAST(:MATERIAIS AS varchar[]), CAST(:UNIDADES AS varchar[]), "
    "CAST(:FATORES AS numeric[])) AS d (material, unidade, fator) "
    "ON CONFLICT (codigo_material, unidade_medida_conversao) DO UPDATE SET fator = EXCLUDED.fator "
    "WHERE velmo_mat.conversao_unidade.unidade_default IS DISTINCT FROM 1";

VELMO_SQL_CATALOG(NotaEntradaDeParaV2Grava, Q_AprendeCfop_SQL);
VELMO_SQL_CATALOG(NotaEntradaDeParaV2Grava, Q_AprendeIcms_SQL);
VELMO_SQL_CATALOG(NotaEntradaDeParaV2Grava, Q_AprendeIpi_SQL);
VELMO_SQL_CATALOG(NotaEntradaDeParaV2Grava, Q_AprendePisCofins_SQL);
VELMO_SQL_CATALOG(NotaEntradaDeParaV2Grava, Q_AprendeMateriaisFornecedor_SQL);
VELMO_SQL_CATALOG(NotaEntradaDeParaV2Grava, Q_AprendeConversoes_SQL);

// The note's cost lines, one per row of the cost distribution, in its order (arrays of the
// same length; no cost object: null).
const char Q_InsereDistribuicaoCusto_SQL[] =
    "INSERT /* PRG# 1753 */ INTO velmo_mat.objeto_custo_item_entrada (id_objeto_custo_item_entrada, codigo_material, "
    "codigo_almoxarifado, sequencial_nota_entrada, codigo_objeto_custo, codigo_empenho, valor) "
    "SELECT nextval('velmo_mat.sq_objeto_custo_item_entrada'), d.material, d.almoxarifado, CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric), "
    "d.objeto, d.conta, d.valor FROM (SELECT * FROM unnest(CAST(:MATERIAIS AS varchar[]), CAST(:ALMOXARIFADOS AS numeric[]), "
    "CAST(:OBJETOS AS numeric[]), CAST(:CONTAS AS numeric[]), CAST(:VALORES AS numeric[])) WITH ORDINALITY "
    "AS x (material, almoxarifado, objeto, conta, valor, ordem) ORDER BY x.ordem) d "
    "WHERE (d.conta IS NULL OR EXISTS (SELECT 1 FROM velmo_ger.empenho e WHERE e.codigo_empenho = d.conta)) "
    "AND (d.objeto IS NULL OR EXISTS (SELECT 1 FROM velmo_ger.objeto_custo o WHERE o.codigo_objeto_custo = d.objeto))";
VELMO_SQL_CATALOG(NotaEntradaDeParaV2Grava, Q_InsereDistribuicaoCusto_SQL);
// The first line of those the insert left out: its account when it is no commitment, else its
// unknown cost object.
const char Q_DistribuicaoSemEmpenho_SQL[] =
    "SELECT /* PRG# 1753 */ y.material, y.conta, y.objeto FROM (SELECT x.material, x.ordem, "
    "CASE WHEN NOT EXISTS (SELECT 1 FROM velmo_ger.empenho e WHERE e.codigo_empenho = x.conta) THEN x.conta END AS conta, "
    "CASE WHEN NOT EXISTS (SELECT 1 FROM velmo_ger.objeto_custo o WHERE o.codigo_objeto_custo = x.objeto) THEN x.objeto END AS objeto "
    "FROM unnest(CAST(:MATERIAIS AS varchar[]), CAST(:CONTAS AS numeric[]), CAST(:OBJETOS AS numeric[])) WITH ORDINALITY "
    "AS x (material, conta, objeto, ordem)) y WHERE y.conta IS NOT NULL OR y.objeto IS NOT NULL ORDER BY y.ordem LIMIT 1";
VELMO_SQL_CATALOG(NotaEntradaDeParaV2Grava, Q_DistribuicaoSemEmpenho_SQL);

// The local company of the note's payables: the user's collection place for the company, else the
// company's own for payables, else the company itself.
const char Q_ParametroCobranca_SQL[] =
    "SELECT /* PRG# 1753 */ COALESCE((SELECT l.codigo_empresa_local FROM velmo_fin.parametro_local_cobranca l "
    "WHERE l.usuario = trim(CAST(:USUARIO AS varchar)) AND l.codigo_empresa = CAST(:CODIGO_EMPRESA AS numeric) LIMIT 1), "
    "(SELECT p.codigo_empresa_local_tit_pagar FROM velmo_fin.parametros p WHERE p.codigo_empresa = CAST(:CODIGO_EMPRESA AS numeric) "
    "LIMIT 1), CAST(:CODIGO_EMPRESA AS numeric))";
VELMO_SQL_CATALOG(NotaEntradaDeParaV2Grava, Q_ParametroCobranca_SQL);

// The note's links to the purchase orders the memo lists (:ORDENS, "year/number" lines, bound);
// a line of no order links nothing.
const char Q_InsereOrdemCompra_SQL[] =
    "INSERT /* PRG# 1753 */ INTO velmo_mat.ordem_compra_entregue (sequencial_nota_entrada, ano_ordem_compra, numero_ordem_compra) "
    "SELECT DISTINCT CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric), o.ano_ordem_compra, o.numero_ordem_compra FROM velmo_mat.ordem_compra o "
    "WHERE CAST(o.ano_ordem_compra AS varchar) || '/' || CAST(o.numero_ordem_compra AS varchar) = ANY (CAST(:ORDENS AS varchar[]))";
// Their delivered quantities, unless the configuration leaves them to the closing from a date on
// or before the entry.
const char Q_AtualizaOrdemCompra_SQL[] =
    "SELECT /* PRG# 1753 */ velmo_mat.pkg_nota_entrada__atualizaordemcompra(CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric)) "
    "WHERE NOT EXISTS (SELECT 1 FROM velmo.config_velmo c WHERE c.inicio_baixa_oc_fechamento IS NOT NULL "
    "AND c.inicio_baixa_oc_fechamento <= CAST(:DATA_ENTRADA AS timestamp))";
VELMO_SQL_CATALOG(NotaEntradaDeParaV2Grava, Q_InsereOrdemCompra_SQL);
VELMO_SQL_CATALOG(NotaEntradaDeParaV2Grava, Q_AtualizaOrdemCompra_SQL);

// The documents a CT-e refers to, one row each in their order (arrays of the same length): a key
// of the company's electronic notes is an incoming (E) or outgoing (S) note of the system, else
// unknown (I), with its key and the key's model when :MANTEM_NAO_ENCONTRADO is 1; a note or producer's note (models 1, 4) without key is the producer's note of the
// same date, kind, number and series, and value unless it gives 0 (R), else unknown with its own
// data (I); any other document keeps only the note.
const char Q_insereDocReferenciado_SQL[] =
    "INSERT /* PRG# 1753 */ INTO velmo_mat.nota_entrada_documentos (id_nota_entrada_documentos, sequencial_nota_entrada, tipo, "
    "nota_entrada_relacionada, nota_saida_relacionada, chave_acesso, id_nota_fiscal_produtor, modelo, numero_documento, serie, "
    "data_emissao) "
    "SELECT nextval('velmo_mat.sq_nota_entrada_documentos'), CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric), "
    "CASE WHEN d.chave IS NOT NULL THEN CASE WHEN e.sequencial_nota IS NULL THEN 'I' WHEN e.tipo_documento = 1 THEN 'S' ELSE 'E' END "
    "WHEN d.modelo IS NULL THEN NULL WHEN p.id_nota_fiscal_produtor IS NOT NULL THEN 'R' ELSE 'I' END, "
    "CASE WHEN e.tipo_documento <> 1 THEN e.sequencial_nota END, CASE WHEN e.tipo_documento = 1 THEN e.sequencial_nota END, "
    "CASE WHEN e.sequencial_nota IS NOT NULL OR CAST(:MANTEM_NAO_ENCONTRADO AS integer) = 1 THEN d.chave END, p.id_nota_fiscal_produtor, "
    "CASE WHEN d.chave IS NOT NULL THEN CASE WHEN e.sequencial_nota IS NOT NULL THEN 'NFE' "
    "WHEN CAST(:MANTEM_NAO_ENCONTRADO AS integer) = 1 THEN CASE substr(d.chave, 21, 2) WHEN '55' THEN 'NFE' WHEN '57' THEN 'CTE' "
    "ELSE substr(d.chave, 21, 2) END END ELSE d.modelo END, "
    "CASE WHEN d.chave IS NULL AND d.modelo IS NOT NULL AND p.id_nota_fiscal_produtor IS NULL THEN d.nota END, "
    "CASE WHEN d.chave IS NULL AND d.modelo IS NOT NULL AND p.id_nota_fiscal_produtor IS NULL THEN d.serie END, "
    "CASE WHEN d.chave IS NULL AND d.modelo IS NOT NULL AND p.id_nota_fiscal_produtor IS NULL THEN d.emissao END "
    "FROM (SELECT x.*, CASE WHEN x.modelo_doc IN ('1', '01') THEN 'NF' WHEN x.modelo_doc IN ('4', '04') THEN 'NFP' END AS modelo, "
    "to_date(x.data_emissao, 'DD/MM/YYYY') AS emissao FROM unnest(CAST(:CHAVES AS varchar[]), CAST(:MODELOS AS varchar[]), "
    "CAST(:NOTAS AS varchar[]), CAST(:EMISSOES AS varchar[]), CAST(:ESPECIES AS varchar[]), CAST(:SERIES AS varchar[]), "
    "CAST(:VALORES AS varchar[])) WITH ORDINALITY AS x (chave, modelo_doc, nota, data_emissao, especie, serie, valor, ordem)) d "
    "LEFT JOIN LATERAL (SELECT n.tipo_documento, n.sequencial_nota FROM velmo_nfe.nota_fiscal n WHERE d.chave IS NOT NULL "
    "AND n.chave_acesso = d.chave AND n.codigo_empresa = CAST(:CODIGO_EMPRESA AS numeric) ORDER BY n.id_nota_fiscal DESC LIMIT 1) e "
    "ON true "
    "LEFT JOIN LATERAL (SELECT f.id_nota_fiscal_produtor FROM velmo_pec.nota_fiscal_produtor f WHERE d.chave IS NULL "
    "AND d.modelo IS NOT NULL AND CAST(f.data_emissao AS date) = d.emissao AND f.especie = d.especie "
    "AND CAST(f.numero_nota_fiscal_produtor AS varchar) = d.nota AND f.serie = d.serie "
    "AND (d.valor = '0' OR f.valor_total = CAST(NULLIF(d.valor, '') AS numeric)) ORDER BY f.id_nota_fiscal_produtor DESC LIMIT 1) p ON true "
    "ORDER BY d.ordem";
VELMO_SQL_CATALOG(NotaEntradaDeParaV2Grava, Q_insereDocReferenciado_SQL);

// The document's text, whole, on the note it became.
const char Q_GravaXML_SQL[] =
    "UPDATE /* PRG# 1753 */ velmo_mat.nota_entrada SET arquivo_xml = CAST(:ARQUIVO_XML AS text) "
    "WHERE sequencial_nota_entrada = CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric)";

VELMO_SQL_CATALOG(NotaEntradaDeParaV2Grava, Q_GravaXML_SQL);
VELMO_SQL_CATALOG(NotaEntradaDeParaV2Grava, Q_ClienteEntidadeNota_SQL);
VELMO_SQL_CATALOG(NotaEntradaDeParaV2Grava, Q_FornecedorEntidadeNota_SQL);
VELMO_SQL_CATALOG(NotaEntradaDeParaV2Grava, Q_NotaMesmaChaveAcesso_SQL);
VELMO_SQL_CATALOG(NotaEntradaDeParaV2Grava, Q_InsereNotaEntrada_SQL);
VELMO_SQL_CATALOG(NotaEntradaDeParaV2Grava, Q_InsereItemNota_SQL);
VELMO_SQL_CATALOG(NotaEntradaDeParaV2Grava, Q_EstoquesPermitidos_SQL);
VELMO_SQL_CATALOG(NotaEntradaDeParaV2Grava, Q_SituacaoIcmsGravacao_SQL);
VELMO_SQL_CATALOG(NotaEntradaDeParaV2Grava, Q_SituacaoIpiGravacao_SQL);
VELMO_SQL_CATALOG(NotaEntradaDeParaV2Grava, Q_SituacaoPisCofinsGravacao_SQL);
VELMO_SQL_CATALOG(NotaEntradaDeParaV2Grava, Q_AtualizaQtdeCxOrdemTransferencia_SQL);

}  // namespace purchase
