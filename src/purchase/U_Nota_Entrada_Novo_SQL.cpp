#include "purchase/U_Nota_Entrada_Novo_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace purchase {

// The header of the notes of a company (0: every company), or of one note, with the names the
// detail screen shows; the newest entry first.
const char Q_Nota_Entrada_SQL[] =
    "SELECT /*PRG #1753*/ "
    "n.sequencial_nota_entrada, n.codigo_empresa, n.nota_entrada, n.serie, n.especie, n.data_emissao, "
    "n.data_entrada, n.codigo_fornecedor, n.codigo_cliente, n.situacao, n.origem, "
    "n.id_categoria_nota_entrada AS sequencial_categoria_entrada, n.chave_acesso AS chave_acesso_nfe, "
    "n.id_modelo_documento_efd, n.codigo_modelo_documento, n.codigo_indice, "
    "(SELECT i.descricao FROM velmo_fin.indice i WHERE i.codigo_indice = n.codigo_indice) AS descricao_indice, n.total_produtos, "
    "n.desconto_valor AS descontos, n.despesas_acessorias, n.valor_frete AS frete, n.valor_total, n.valor_ipi, "
    "n.valor_servico, n.substituicao_icms, n.valor_imposto_importacao, n.valor_ressarcimento, n.qbcmonoreten, "
    "n.vicmsmonoreten, n.observacoes, n.observacoes_adicionais, n.id_propriedade_rural, n.sequencial_transportadora, "
    "n.tipo_frete, n.especie_volumes, n.marca, n.peso_liquido, n.peso_bruto, n.quantidade_volumes, "
    "n.sequencial_nota_saida, n.id_frete_ctrc, n.id_nota_fiscal, n.nota_complemento, n.serie_complemento, "
    "n.numero_complemento, n.documento, n.sequencial_carta_frete, n.codigo_empenho, n.codigo_objeto_custo, n.codigo_funcionario, "
    "n.codigo_grupo_tensao, n.codigo_tipo_ligacao, n.id_modalidade_transporte, n.data_baixa_divergencia, "
    "n.usuario_baixa_divergencia, n.justificativa_baixa_divergen, n.situacao_anterior, n.forma_calculo_difal, "
    "n.id_conta_corrente_agente, n.id_conta_corrente_entidade, n.id_recepcao_produto, n.importacao_quorvane_api, "
    "n.importada, n.numero_titulo, n.id_contrato, n.vencimento_parcela, n.sequencial_titulo_pagar, "
    "(SELECT ct.descricao FROM velmo_fin.contrato ct WHERE ct.id_contrato = n.id_contrato) AS descricao_contrato, "
    "(SELECT tp.valor FROM velmo_fin.titulo_pagar tp WHERE tp.id_titulo_pagar = n.sequencial_titulo_pagar) AS valor_titulo, "
    "n.placa_veiculo, n.uf_placa, n.uf_destino, "
    "n.origem_frete, n.destino_frete, n.rateio_manual, n.regra_financeira_devolucao, n.id_boletim_ocorrencia_dev, "
    "n.tipo_documentos_relacionados, n.conferida, n.senha, n.transferencia, n.voucher, n.voucher_utilizado, "
    "n.numero_timbrado, n.id_controle_timbrado, n.data_validade, n.credito_ciap, n.exige_os_mnt_aplicacao_direta, "
    "mt.codigo_modalidade_transporte, mt.descricao_modalidade_transp, COALESCE(mt.utiliza_placa, 0) AS utiliza_placa, "
    "n.situacao AS situacao_nota, "
    "CASE WHEN n.data_baixa_divergencia IS NOT NULL THEN 'FECHADA' WHEN n.situacao = 'A' THEN 'ABERTA' "
    "WHEN n.situacao = 'C' THEN 'CANCELADA' WHEN n.situacao = 'R' THEN 'DENEGADA' WHEN n.situacao = 'D' THEN 'DIVERGÊNCIAS' "
    "WHEN n.situacao = 'V' THEN 'ADVERTÊNCIAS' WHEN n.situacao = 'O' THEN 'AG. ANÁLISE' WHEN n.situacao = 'L' THEN 'ANALISADO' "
    "ELSE 'FECHADA' END AS descricao_situacao, "
    "f.razao_social AS razao_social_fornecedor, f.cgc AS cgc_fornecedor, f.cgc_matriz, f.id_entidade, "
    "c.razao_social AS razao_social_cliente, c.cgc AS cgc_cliente, "
    "CASE WHEN f.cgc IS NULL THEN n.codigo_cliente ELSE n.codigo_fornecedor END AS codigo_cliente_fornecedor, "
    "CASE WHEN f.cgc IS NULL THEN c.razao_social ELSE f.razao_social END AS nome_cliente_fornecedor, "
    "CASE WHEN f.cgc IS NULL THEN c.uf ELSE fe.uf END AS uf_cliente_fornecedor, "
    "e.razao_social AS razao_social_empresa, e.uf AS uf_empresa, e.cgc AS cgc_empresa, p.codigo_pais, "
    "substr(cat.descricao, 1, 40) AS nome_categoria, COALESCE(cat.devolucao, 0) AS devolucao, "
    "COALESCE(cat.frete, 0) AS eh_frete, COALESCE(cat.imprime_nota_devolucao, 0) AS imprime_nota, "
    "fu.nome, t.razao_social, em.descricao AS descricao_empenho, oc.descricao AS descricao_objeto_custo, "
    "pr.nome AS desc_propriedade_rural, "
    "(SELECT md.descricao FROM velmo_fis.modelo_documento_efd md WHERE md.id_modelo_documento_efd = n.id_modelo_documento_efd) "
    "AS descricao_modelo_documento, "
    "(SELECT ci.descricao FROM velmo_fin.cidade ci WHERE ci.id_cidade = n.origem_frete) AS cid_orig_desc, "
    "(SELECT ci.descricao FROM velmo_fin.cidade ci WHERE ci.id_cidade = n.destino_frete) AS cid_dest_desc, "
    // The list's display columns: the e-document state when the company issued the document itself.
    "substr(CASE WHEN nf.emitente = 0 THEN velmo_nfe.descricao_situacao(nf.situacao) "
    "ELSE CASE WHEN n.data_baixa_divergencia IS NOT NULL THEN 'FECHADA' WHEN n.situacao = 'A' THEN 'ABERTA' "
    "WHEN n.situacao = 'C' THEN 'CANCELADA' WHEN n.situacao = 'R' THEN 'DENEGADA' WHEN n.situacao = 'D' THEN 'DIVERGÊNCIAS' "
    "WHEN n.situacao = 'V' THEN 'ADVERTÊNCIAS' WHEN n.situacao = 'O' THEN 'AG. ANÁLISE' WHEN n.situacao = 'L' THEN 'ANALISADO' "
    "ELSE 'FECHADA' END END, 1, 255) AS desc_situacao, "
    "substr(CASE WHEN nf.emitente = 0 THEN velmo_nfe.descricao_forma_emissao(COALESCE(nf.forma_emissao, 1)) ELSE '' END, 1, 255) "
    "AS desc_forma_emissao, "
    "CASE WHEN nf.id_nota_fiscal IS NOT NULL THEN concat(nf.usuario_criacao, ' ', to_char(nf.data_criacao, 'DD/MM/YYYY HH24:MI')) END "
    "AS criacao, "
    "CASE WHEN n.importada = 1 THEN 'Sim' ELSE 'Não' END AS importada_d, "
    "(SELECT count(*) FROM velmo_mat.entrada_transferencia et WHERE et.sequencial_nota_entrada = n.sequencial_nota_entrada) "
    "AS qtde_transferencia, "
    "CASE WHEN EXISTS (SELECT 1 FROM velmo_ven.item_multicte im WHERE im.cte_chave_acesso = n.chave_acesso) THEN 'Sim' ELSE 'Não' END "
    "AS multicte, "
    "CASE WHEN hm.evento IN ('1', 'CO') THEN 'Sim/Confirmado' WHEN COALESCE(hm.evento, '') <> '' THEN 'Sim' END AS mde, "
    "CASE hm.evento WHEN '1' THEN 'Confirmação da Operação' WHEN 'CO' THEN 'Confirmação da Operação' "
    "WHEN '2' THEN 'Ciência da Operação' WHEN 'CC' THEN 'Ciência da Operação' WHEN '3' THEN 'Desconhecimento' "
    "WHEN 'DO' THEN 'Desconhecimento' WHEN '4' THEN 'Operação não Realizada' WHEN 'OR' THEN 'Operação não Realizada' "
    "WHEN 'X' THEN 'Desacordo' END AS ultimo_evento "
    "FROM velmo_mat.nota_entrada n "
    "LEFT JOIN velmo_nfe.nota_fiscal nf ON nf.id_nota_fiscal = n.id_nota_fiscal "
    "LEFT JOIN LATERAL (SELECT h.evento FROM velmo_nfe.historico_manifesto h WHERE h.chave_acesso = n.chave_acesso "
    "ORDER BY h.id_historico_manifesto DESC LIMIT 1) hm ON true "
    "LEFT JOIN velmo_mat.fornecedor f ON f.codigo_fornecedor = n.codigo_fornecedor "
    "LEFT JOIN velmo_ven.entidade fe ON fe.id_entidade = f.id_entidade "
    "LEFT JOIN velmo_fin.cliente c ON c.codigo_cliente = n.codigo_cliente "
    "LEFT JOIN velmo_fis.empresa e ON e.codigo_empresa = n.codigo_empresa "
    "LEFT JOIN velmo_fis.pais p ON p.id_pais = e.id_pais "
    "LEFT JOIN velmo_mat.categoria_nota_entrada cat ON cat.id_categoria_nota_entrada = n.id_categoria_nota_entrada "
    "LEFT JOIN velmo_rh.funcionario fu ON fu.codigo_funcionario = n.codigo_funcionario "
    "LEFT JOIN velmo_ven.transportadora t ON t.sequencial_transportadora = n.sequencial_transportadora "
    "LEFT JOIN velmo_mat.modalidade_transporte mt ON mt.id_modalidade_transporte = n.id_modalidade_transporte "
    "LEFT JOIN velmo_ger.empenho em ON em.codigo_empenho = n.codigo_empenho "
    "LEFT JOIN velmo_ger.objeto_custo oc ON oc.codigo_objeto_custo = n.codigo_objeto_custo "
    "LEFT JOIN velmo_coop.propriedade_rural pr ON pr.id_propriedade_rural = n.id_propriedade_rural "
    "WHERE n.sequencial_nota_entrada > 0 "
    "AND (CAST(:CODIGO_EMPRESA AS numeric) = 0 OR n.codigo_empresa = CAST(:CODIGO_EMPRESA AS numeric)) "
    "AND n.codigo_empresa IN (SELECT ep.codigo_empresa FROM velmo.empresas_permitidas ep WHERE ep.usuario = upper(session_user)) "
    // A note named by its key is wanted whatever its origin (a freight bill's note has none).
    "AND (CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric) IS NOT NULL OR n.origem IN ('M', 'D', 'R', 'A')) "
    "AND NOT EXISTS (SELECT 1 FROM velmo_ven.devolucao_cliente dc WHERE dc.sequencial_nota_entrada = n.sequencial_nota_entrada) "
    "AND (COALESCE(cat.utiliza_permissao_usuario, 0) = 0 OR EXISTS (SELECT 1 FROM velmo_mat.categoria_entrada_usuario cu "
    "WHERE cu.id_categoria_nota_entrada = n.id_categoria_nota_entrada AND upper(cu.username) = upper(CAST(session_user AS varchar)))) "
    "AND ((n.situacao = 'A' AND n.data_baixa_divergencia IS NULL AND CAST(:ABERTA AS varchar) = 'S') "
    "OR (n.situacao = 'D' AND n.data_baixa_divergencia IS NULL AND CAST(:DIVERGENTE AS varchar) = 'S') "
    "OR (n.situacao = 'V' AND n.data_baixa_divergencia IS NULL AND CAST(:ADVERTENCIA AS varchar) = 'S') "
    "OR (n.situacao = 'C' AND n.data_baixa_divergencia IS NULL AND CAST(:CANCELADA AS varchar) = 'S') "
    "OR (n.situacao = 'R' AND n.data_baixa_divergencia IS NULL AND CAST(:DENEGADA AS varchar) = 'S') "
    "OR (n.situacao = 'O' AND n.data_baixa_divergencia IS NULL AND CAST(:AG_ANALISE AS varchar) = 'S') "
    "OR (n.situacao = 'L' AND n.data_baixa_divergencia IS NULL AND CAST(:ANALISADO AS varchar) = 'S') "
    "OR ((COALESCE(n.situacao, 'F') NOT IN ('A', 'D', 'V', 'C', 'R', 'O', 'L') OR n.data_baixa_divergencia IS NOT NULL) AND CAST(:FECHADA AS varchar) = 'S')) "
    "AND (CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric) IS NULL OR n.sequencial_nota_entrada = CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric)) "
    "/*FILTRO*/ "
    // On only for a key: a plain equality, so that a kept plan of the statement reads the key's row.
    "/*CHAVE(I)*/ AND n.sequencial_nota_entrada = CAST(:CHAVE AS numeric) /*CHAVE(F)*/ "
    "/*DATA(I)*/ AND (n.data_entrada BETWEEN CAST(:DATA_INICIAL AS timestamp) AND CAST(:DATA_FINAL AS timestamp) "
    "OR CAST(:ELIMINAR_FILTRO_DATA AS numeric) = 1) /*DATA(F)*/ "
    "ORDER BY n.data_entrada DESC, n.sequencial_nota_entrada DESC";

// Columns and values are paired by position alone, so a new column must go into the same place in
// both lists. Four parameters are named after the aliases of Q_Nota_Entrada_SQL and not after
// their columns: SEQUENCIAL_CATEGORIA_ENTRADA, CHAVE_ACESSO_NFE, DESCONTOS and FRETE. A row read
// there can thus be written back under the names it was read with. The key is not drawn here and
// has to be supplied. A NULL parameter is stored as NULL, because naming a column in the list
// keeps its table default from applying.
const char Upd_Nota_Entrada_Insert_SQL[] =
    "INSERT INTO velmo_mat.nota_entrada ("
    "sequencial_nota_entrada, codigo_empresa, nota_entrada, serie, especie, data_emissao, data_entrada, "
    "codigo_fornecedor, codigo_cliente, situacao, origem, id_categoria_nota_entrada, chave_acesso, "
    "id_modelo_documento_efd, codigo_modelo_documento, codigo_indice, total_produtos, desconto_valor, "
    "despesas_acessorias, valor_frete, valor_total, valor_ipi, valor_servico, substituicao_icms, "
    "valor_imposto_importacao, valor_ressarcimento, qbcmonoreten, vicmsmonoreten, observacoes, "
    "observacoes_adicionais, id_propriedade_rural, sequencial_transportadora, tipo_frete, especie_volumes, marca, "
    "peso_liquido, peso_bruto, quantidade_volumes, sequencial_nota_saida, id_frete_ctrc, id_nota_fiscal, "
    "nota_complemento, serie_complemento, numero_complemento, documento, sequencial_carta_frete, codigo_empenho, "
    "codigo_objeto_custo, codigo_funcionario, codigo_grupo_tensao, codigo_tipo_ligacao, id_modalidade_transporte, "
    "data_baixa_divergencia, usuario_baixa_divergencia, justificativa_baixa_divergen, situacao_anterior, "
    "forma_calculo_difal, id_conta_corrente_agente, id_conta_corrente_entidade, id_recepcao_produto, "
    "importacao_quorvane_api, importada, numero_titulo, id_contrato, vencimento_parcela, sequencial_titulo_pagar, placa_veiculo, uf_placa, "
    "uf_destino, origem_frete, destino_frete, rateio_manual, regra_financeira_devolucao, id_boletim_ocorrencia_dev, "
    "tipo_documentos_relacionados, conferida, senha, transferencia, voucher, voucher_utilizado, numero_timbrado, "
    "id_controle_timbrado, data_validade, credito_ciap, exige_os_mnt_aplicacao_direta"
    ") VALUES ("
    "CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric), CAST(:CODIGO_EMPRESA AS numeric), CAST(:NOTA_ENTRADA AS numeric), "
    "CAST(:SERIE AS varchar), CAST(:ESPECIE AS varchar), CAST(:DATA_EMISSAO AS timestamp), "
    "CAST(:DATA_ENTRADA AS timestamp), CAST(:CODIGO_FORNECEDOR AS numeric), CAST(:CODIGO_CLIENTE AS numeric), "
    "CAST(:SITUACAO AS varchar), CAST(:ORIGEM AS varchar), CAST(:SEQUENCIAL_CATEGORIA_ENTRADA AS numeric), "
    "CAST(:CHAVE_ACESSO_NFE AS varchar), CAST(:ID_MODELO_DOCUMENTO_EFD AS numeric), "
    "CAST(:CODIGO_MODELO_DOCUMENTO AS varchar), CAST(:CODIGO_INDICE AS numeric), CAST(:TOTAL_PRODUTOS AS numeric), "
    "CAST(:DESCONTOS AS numeric), CAST(:DESPESAS_ACESSORIAS AS numeric), CAST(:FRETE AS numeric), "
    "CAST(:VALOR_TOTAL AS numeric), CAST(:VALOR_IPI AS numeric), CAST(:VALOR_SERVICO AS numeric), "
    "CAST(:SUBSTITUICAO_ICMS AS numeric), CAST(:VALOR_IMPOSTO_IMPORTACAO AS numeric), "
    "CAST(:VALOR_RESSARCIMENTO AS numeric), CAST(:QBCMONORETEN AS numeric), CAST(:VICMSMONORETEN AS numeric), "
    "CAST(:OBSERVACOES AS varchar), CAST(:OBSERVACOES_ADICIONAIS AS varchar), "
    "CAST(:ID_PROPRIEDADE_RURAL AS numeric), CAST(:SEQUENCIAL_TRANSPORTADORA AS numeric), "
    "CAST(:TIPO_FRETE AS varchar), CAST(:ESPECIE_VOLUMES AS varchar), CAST(:MARCA AS varchar), "
    "CAST(:PESO_LIQUIDO AS numeric), CAST(:PESO_BRUTO AS numeric), CAST(:QUANTIDADE_VOLUMES AS numeric), "
    "CAST(:SEQUENCIAL_NOTA_SAIDA AS numeric), CAST(:ID_FRETE_CTRC AS numeric), CAST(:ID_NOTA_FISCAL AS numeric), "
    "CAST(:NOTA_COMPLEMENTO AS numeric), CAST(:SERIE_COMPLEMENTO AS varchar), CAST(:NUMERO_COMPLEMENTO AS numeric), "
    "CAST(:DOCUMENTO AS varchar), "
    "CAST(:SEQUENCIAL_CARTA_FRETE AS numeric), CAST(:CODIGO_EMPENHO AS numeric), "
    "CAST(:CODIGO_OBJETO_CUSTO AS numeric), CAST(:CODIGO_FUNCIONARIO AS numeric), "
    "CAST(:CODIGO_GRUPO_TENSAO AS numeric), CAST(:CODIGO_TIPO_LIGACAO AS numeric), "
    "CAST(:ID_MODALIDADE_TRANSPORTE AS numeric), CAST(:DATA_BAIXA_DIVERGENCIA AS timestamp), "
    "CAST(:USUARIO_BAIXA_DIVERGENCIA AS varchar), CAST(:JUSTIFICATIVA_BAIXA_DIVERGEN AS varchar), "
    "CAST(:SITUACAO_ANTERIOR AS varchar), CAST(:FORMA_CALCULO_DIFAL AS varchar), "
    "CAST(:ID_CONTA_CORRENTE_AGENTE AS numeric), CAST(:ID_CONTA_CORRENTE_ENTIDADE AS numeric), "
    "CAST(:ID_RECEPCAO_PRODUTO AS numeric), CAST(:IMPORTACAO_QUORVANE_API AS numeric), CAST(:IMPORTADA AS numeric), "
    "CAST(:NUMERO_TITULO AS varchar), CAST(:ID_CONTRATO AS numeric), CAST(:VENCIMENTO_PARCELA AS timestamp), "
    "CAST(:SEQUENCIAL_TITULO_PAGAR AS numeric), "
    "CAST(:PLACA_VEICULO AS varchar), CAST(:UF_PLACA AS varchar), CAST(:UF_DESTINO AS varchar), "
    "CAST(:ORIGEM_FRETE AS numeric), CAST(:DESTINO_FRETE AS numeric), CAST(:RATEIO_MANUAL AS numeric), "
    "CAST(:REGRA_FINANCEIRA_DEVOLUCAO AS varchar), CAST(:ID_BOLETIM_OCORRENCIA_DEV AS numeric), "
    "CAST(:TIPO_DOCUMENTOS_RELACIONADOS AS varchar), CAST(:CONFERIDA AS varchar), CAST(:SENHA AS numeric), "
    "CAST(:TRANSFERENCIA AS numeric), CAST(:VOUCHER AS numeric), CAST(:VOUCHER_UTILIZADO AS numeric), "
    "CAST(:NUMERO_TIMBRADO AS varchar), CAST(:ID_CONTROLE_TIMBRADO AS numeric), CAST(:DATA_VALIDADE AS timestamp), "
    "CAST(:CREDITO_CIAP AS numeric), CAST(:EXIGE_OS_MNT_APLICACAO_DIRETA AS numeric)"
    ")";

// Replaces every column that the insert writes, except the key, which is only used to find the
// row. It is not a partial update: a parameter bound to NULL clears its column, so a caller
// changing one field must still supply all the others with their present values. The OLD_
// parameter holds the key as it was read; when no row has it, the statement succeeds and changes
// zero rows. A column added to the insert belongs here too, and in the list query if its value is
// to survive an edit.
const char Upd_Nota_Entrada_Modify_SQL[] =
    "UPDATE velmo_mat.nota_entrada SET "
    "codigo_empresa = CAST(:CODIGO_EMPRESA AS numeric), nota_entrada = CAST(:NOTA_ENTRADA AS numeric), "
    "serie = CAST(:SERIE AS varchar), especie = CAST(:ESPECIE AS varchar), "
    "data_emissao = CAST(:DATA_EMISSAO AS timestamp), data_entrada = CAST(:DATA_ENTRADA AS timestamp), "
    "codigo_fornecedor = CAST(:CODIGO_FORNECEDOR AS numeric), codigo_cliente = CAST(:CODIGO_CLIENTE AS numeric), "
    "situacao = CAST(:SITUACAO AS varchar), origem = CAST(:ORIGEM AS varchar), "
    "id_categoria_nota_entrada = CAST(:SEQUENCIAL_CATEGORIA_ENTRADA AS numeric), "
    "chave_acesso = CAST(:CHAVE_ACESSO_NFE AS varchar), "
    "id_modelo_documento_efd = CAST(:ID_MODELO_DOCUMENTO_EFD AS numeric), "
    "codigo_modelo_documento = CAST(:CODIGO_MODELO_DOCUMENTO AS varchar), "
    "codigo_indice = CAST(:CODIGO_INDICE AS numeric), total_produtos = CAST(:TOTAL_PRODUTOS AS numeric), "
    "desconto_valor = CAST(:DESCONTOS AS numeric), despesas_acessorias = CAST(:DESPESAS_ACESSORIAS AS numeric), "
    "valor_frete = CAST(:FRETE AS numeric), valor_total = CAST(:VALOR_TOTAL AS numeric), "
    "valor_ipi = CAST(:VALOR_IPI AS numeric), valor_servico = CAST(:VALOR_SERVICO AS numeric), "
    "substituicao_icms = CAST(:SUBSTITUICAO_ICMS AS numeric), "
    "valor_imposto_importacao = CAST(:VALOR_IMPOSTO_IMPORTACAO AS numeric), "
    "valor_ressarcimento = CAST(:VALOR_RESSARCIMENTO AS numeric), qbcmonoreten = CAST(:QBCMONORETEN AS numeric), "
    "vicmsmonoreten = CAST(:VICMSMONORETEN AS numeric), observacoes = CAST(:OBSERVACOES AS varchar), "
    "observacoes_adicionais = CAST(:OBSERVACOES_ADICIONAIS AS varchar), "
    "id_propriedade_rural = CAST(:ID_PROPRIEDADE_RURAL AS numeric), "
    "sequencial_transportadora = CAST(:SEQUENCIAL_TRANSPORTADORA AS numeric), "
    "tipo_frete = CAST(:TIPO_FRETE AS varchar), especie_volumes = CAST(:ESPECIE_VOLUMES AS varchar), "
    "marca = CAST(:MARCA AS varchar), peso_liquido = CAST(:PESO_LIQUIDO AS numeric), "
    "peso_bruto = CAST(:PESO_BRUTO AS numeric), quantidade_volumes = CAST(:QUANTIDADE_VOLUMES AS numeric), "
    "sequencial_nota_saida = CAST(:SEQUENCIAL_NOTA_SAIDA AS numeric), "
    "id_frete_ctrc = CAST(:ID_FRETE_CTRC AS numeric), id_nota_fiscal = CAST(:ID_NOTA_FISCAL AS numeric), "
    "nota_complemento = CAST(:NOTA_COMPLEMENTO AS numeric), serie_complemento = CAST(:SERIE_COMPLEMENTO AS varchar), "
    "numero_complemento = CAST(:NUMERO_COMPLEMENTO AS numeric), documento = CAST(:DOCUMENTO AS varchar), "
    "sequencial_carta_frete = CAST(:SEQUENCIAL_CARTA_FRETE AS numeric), "
    "codigo_empenho = CAST(:CODIGO_EMPENHO AS numeric), codigo_objeto_custo = CAST(:CODIGO_OBJETO_CUSTO AS numeric), "
    "codigo_funcionario = CAST(:CODIGO_FUNCIONARIO AS numeric), "
    "codigo_grupo_tensao = CAST(:CODIGO_GRUPO_TENSAO AS numeric), "
    "codigo_tipo_ligacao = CAST(:CODIGO_TIPO_LIGACAO AS numeric), "
    "id_modalidade_transporte = CAST(:ID_MODALIDADE_TRANSPORTE AS numeric), "
    "data_baixa_divergencia = CAST(:DATA_BAIXA_DIVERGENCIA AS timestamp), "
    "usuario_baixa_divergencia = CAST(:USUARIO_BAIXA_DIVERGENCIA AS varchar), "
    "justificativa_baixa_divergen = CAST(:JUSTIFICATIVA_BAIXA_DIVERGEN AS varchar), "
    "situacao_anterior = CAST(:SITUACAO_ANTERIOR AS varchar), "
    "forma_calculo_difal = CAST(:FORMA_CALCULO_DIFAL AS varchar), "
    "id_conta_corrente_agente = CAST(:ID_CONTA_CORRENTE_AGENTE AS numeric), "
    "id_conta_corrente_entidade = CAST(:ID_CONTA_CORRENTE_ENTIDADE AS numeric), "
    "id_recepcao_produto = CAST(:ID_RECEPCAO_PRODUTO AS numeric), "
    "importacao_quorvane_api = CAST(:IMPORTACAO_QUORVANE_API AS numeric), importada = CAST(:IMPORTADA AS numeric), "
    "numero_titulo = CAST(:NUMERO_TITULO AS varchar), id_contrato = CAST(:ID_CONTRATO AS numeric), "
    "vencimento_parcela = CAST(:VENCIMENTO_PARCELA AS timestamp), "
    "sequencial_titulo_pagar = CAST(:SEQUENCIAL_TITULO_PAGAR AS numeric), placa_veiculo = CAST(:PLACA_VEICULO AS varchar), "
    "uf_placa = CAST(:UF_PLACA AS varchar), uf_destino = CAST(:UF_DESTINO AS varchar), "
    "origem_frete = CAST(:ORIGEM_FRETE AS numeric), destino_frete = CAST(:DESTINO_FRETE AS numeric), "
    "rateio_manual = CAST(:RATEIO_MANUAL AS numeric), "
    "regra_financeira_devolucao = CAST(:REGRA_FINANCEIRA_DEVOLUCAO AS varchar), "
    "id_boletim_ocorrencia_dev = CAST(:ID_BOLETIM_OCORRENCIA_DEV AS numeric), "
    "tipo_documentos_relacionados = CAST(:TIPO_DOCUMENTOS_RELACIONADOS AS varchar), "
    "conferida = CAST(:CONFERIDA AS varchar), senha = CAST(:SENHA AS numeric), "
    "transferencia = CAST(:TRANSFERENCIA AS numeric), voucher = CAST(:VOUCHER AS numeric), "
    "voucher_utilizado = CAST(:VOUCHER_UTILIZADO AS numeric), numero_timbrado = CAST(:NUMERO_TIMBRADO AS varchar), "
    "id_controle_timbrado = CAST(:ID_CONTROLE_TIMBRADO AS numeric), "
    "data_validade = CAST(:DATA_VALIDADE AS timestamp), credito_ciap = CAST(:CREDITO_CIAP AS numeric), "
    "exige_os_mnt_aplicacao_direta = CAST(:EXIGE_OS_MNT_APLICACAO_DIRETA AS numeric)"
    " WHERE sequencial_nota_entrada = CAST(:OLD_SEQUENCIAL_NOTA_ENTRADA AS numeric)";

// Takes the same OLD_ key as the update. A NULL key equals nothing, so it deletes no row instead
// of all of them. The statement names the header table alone; whatever else refers to the note is
// not mentioned here.
const char Upd_Nota_Entrada_Delete_SQL[] =
    "DELETE FROM velmo_mat.nota_entrada WHERE sequencial_nota_entrada = CAST(:OLD_SEQUENCIAL_NOTA_ENTRADA AS numeric)";

// The companies, and "<Todas>" (0).
const char Q_Empresa_SQL[] =
    "SELECT /*PRG #1753*/ e.codigo_empresa, '(' || to_char(e.codigo_empresa, '09') || ') ' || e.razao_social AS razao_social, "
    "e.cgc AS cnpj FROM velmo_fis.empresa e WHERE velmo.permissao_empresa(e.codigo_empresa) = 1 "
    "UNION ALL SELECT 0, '<Todas>', CAST(NULL AS varchar) "
    "ORDER BY 2";

// There is no WHERE and no ORDER BY: the result is as many rows as the table holds, and an empty
// table gives none, so a reader has to allow for the absence of a row.
const char Q_ConfigVelmo_SQL[] =
    "SELECT /*PRG #1753*/ c.codigo_pais_empresa, c.calculo_faturamento FROM velmo.config_velmo c";

// The company is matched exactly. The value 0, which means every company in Q_Nota_Entrada_SQL,
// has no special meaning here and simply looks for a company numbered 0. A company without a
// parameter row gives no row, not a row of defaults.
const char Q_NotaEntradaParametro_SQL[] =
    "SELECT /*PRG #1753*/ p.mascara_numero_documento, p.permite_varias_ordens_compra, p.utiliza_console_divergencia, "
    "p.consulta_chave_acesso_sefaz FROM velmo_mat.nota_entrada_parametros p "
    "WHERE p.codigo_empresa = CAST(:CODIGO_EMPRESA AS numeric)";

// The freight CT-e of the transport-management integration not yet finished, normal and
// complementary, with the supplier document and the purchase note of each key; optionally of one
// integration protocol.
const char Q_MultiCTE_SQL[] =
    "SELECT /*PRG #1753*/ 'MultiCTe' AS tipo, i.id_item_multicte AS id_item_multicte, i.sequencial_romaneio, i.sequencial_pedido, i.protocolo_integracao_carga, i.token_nf, i.cte_pdf, i.integrado, i.protocolo_integracao, "
    "i.cte_numero, i.cte_serie, i.cte_chave_acesso, i.cte_data_emissao, i.cte_situacao, i.cte_xml, i.cte_log_erros, i.cte_finalizado, "
    "mde.id_mdeconsultaretorno, mde.chave, mde.situacao_nfe AS situacao, mde.serie, mde.nnf, mde.cnpj_emitente AS cnpj, "
    "mde.nome_emitente AS nomeemitente, mde.valor_total AS valortotal, mde.dhemi AS dtemissao, mde.tipo_consulta AS especie, "
    "CASE WHEN mde.xml_download = 'S' THEN 'Sim' ELSE 'Não' END AS xml, mde.arquivo_xml_invalido, mde.cienciaoperacao_confirmada, "
    "COALESCE(f.codigo_fornecedor, c.codigo_cliente) AS codigo_cliente_fornecedor, "
    "CASE i.cte_situacao WHEN 'A' THEN 'Autorizada' WHEN 'C' THEN 'Cancelada' WHEN 'G' THEN 'Denegada' WHEN 'D' THEN 'Digitação' "
    "WHEN 'P' THEN 'Processamento' WHEN 'R' THEN 'Rejeitada' WHEN 'T' THEN 'Transmitida' WHEN 'V' THEN 'Validada' "
    "WHEN 'I' THEN 'Incompleta' END AS descricao_cte_situacao, "
    "ne.sequencial_nota_entrada, ne.situacao AS situacao_nota_entrada, ne.nota_entrada AS documento_nota_entrada, "
    "ne.data_emissao AS emissao_nota_entrada, ne.serie AS serie_nota_entrada "
    "FROM velmo_ven.item_multicte i "
    "LEFT JOIN velmo_fis.mde_consultaretorno mde ON mde.chave = i.cte_chave_acesso "
    "LEFT JOIN LATERAL (SELECT fo.codigo_fornecedor, fo.razao_social FROM velmo_mat.fornecedor fo WHERE fo.cgc = mde.cnpj_emitente "
    "ORDER BY fo.codigo_fornecedor LIMIT 1) f ON true "
    "LEFT JOIN LATERAL (SELECT cl.codigo_cliente FROM velmo_fin.cliente cl WHERE cl.cgc = mde.cnpj_emitente "
    "ORDER BY cl.codigo_cliente LIMIT 1) c ON true "
    "LEFT JOIN LATERAL (SELECT n.sequencial_nota_entrada, n.situacao, n.nota_entrada, n.data_emissao, n.serie "
    "FROM velmo_mat.nota_entrada n WHERE n.chave_acesso = i.cte_chave_acesso ORDER BY n.sequencial_nota_entrada LIMIT 1) ne ON true "
    "WHERE COALESCE(i.cte_finalizado, 0) = 0 "
    "AND (CAST(:PROTOCOLO_INTEGRACAO AS numeric) IS NULL OR i.protocolo_integracao = CAST(:PROTOCOLO_INTEGRACAO AS numeric)) "
    "AND (CAST(i.cte_data_emissao AS date) BETWEEN CAST(:DATA_INICIAL AS date) AND CAST(:DATA_FINAL AS date) "
    "OR CAST(:ELIMINAR_FILTRO_DATA AS numeric) = 1 OR CAST(:PROTOCOLO_INTEGRACAO AS numeric) IS NOT NULL) "
    "/*FILTRO*/ "
    "UNION ALL "
    "SELECT 'MultiCTe Complementar' AS tipo, i.id_multicte_complementar AS id_item_multicte, CAST(NULL AS numeric) AS sequencial_romaneio, CAST(NULL AS numeric) AS sequencial_pedido, CAST(NULL AS numeric) AS protocolo_integracao_carga, CAST(NULL AS varchar) AS token_nf, CAST(NULL AS bytea) AS cte_pdf, i.integrado, i.protocolo_integracao, "
    "i.cte_numero, i.cte_serie, i.cte_chave_acesso, i.cte_data_emissao, i.cte_situacao, i.cte_xml, i.cte_log_erros, i.cte_finalizado, "
    "mde.id_mdeconsultaretorno, mde.chave, mde.situacao_nfe AS situacao, mde.serie, mde.nnf, mde.cnpj_emitente AS cnpj, "
    "mde.nome_emitente AS nomeemitente, mde.valor_total AS valortotal, mde.dhemi AS dtemissao, mde.tipo_consulta AS especie, "
    "CASE WHEN mde.xml_download = 'S' THEN 'Sim' ELSE 'Não' END AS xml, mde.arquivo_xml_invalido, mde.cienciaoperacao_confirmada, "
    "COALESCE(f.codigo_fornecedor, c.codigo_cliente) AS codigo_cliente_fornecedor, "
    "CASE i.cte_situacao WHEN 'A' THEN 'Autorizada' WHEN 'C' THEN 'Cancelada' WHEN 'G' THEN 'Denegada' WHEN 'D' THEN 'Digitação' "
    "WHEN 'P' THEN 'Processamento' WHEN 'R' THEN 'Rejeitada' WHEN 'T' THEN 'Transmitida' WHEN 'V' THEN 'Validada' "
    "WHEN 'I' THEN 'Incompleta' END AS descricao_cte_situacao, "
    "ne.sequencial_nota_entrada, ne.situacao AS situacao_nota_entrada, ne.nota_entrada AS documento_nota_entrada, "
    "ne.data_emissao AS emissao_nota_entrada, ne.serie AS serie_nota_entrada "
    "FROM velmo_ven.multicte_complementar i "
    "INNER JOIN velmo_fis.mde_consultaretorno mde ON mde.chave = i.cte_chave_acesso "
    "LEFT JOIN LATERAL (SELECT fo.codigo_fornecedor, fo.razao_social FROM velmo_mat.fornecedor fo WHERE fo.cgc = mde.cnpj_emitente "
    "ORDER BY fo.codigo_fornecedor LIMIT 1) f ON true "
    "LEFT JOIN LATERAL (SELECT cl.codigo_cliente FROM velmo_fin.cliente cl WHERE cl.cgc = mde.cnpj_emitente "
    "ORDER BY cl.codigo_cliente LIMIT 1) c ON true "
    "LEFT JOIN LATERAL (SELECT n.sequencial_nota_entrada, n.situacao, n.nota_entrada, n.data_emissao, n.serie "
    "FROM velmo_mat.nota_entrada n WHERE n.chave_acesso = i.cte_chave_acesso ORDER BY n.sequencial_nota_entrada LIMIT 1) ne ON true "
    "WHERE COALESCE(i.cte_finalizado, 0) = 0 "
    "AND (CAST(:PROTOCOLO_INTEGRACAO AS numeric) IS NULL OR i.protocolo_integracao = CAST(:PROTOCOLO_INTEGRACAO AS numeric)) "
    "AND (CAST(i.cte_data_emissao AS date) BETWEEN CAST(:DATA_INICIAL AS date) AND CAST(:DATA_FINAL AS date) "
    "OR CAST(:ELIMINAR_FILTRO_DATA AS numeric) = 1 OR CAST(:PROTOCOLO_INTEGRACAO AS numeric) IS NOT NULL) "
    "/*FILTRO*/ "
    "ORDER BY 2 DESC";

// The next value of a sequence of the program (:SEQUENCIA, its schema-qualified name).
const char ProximoValorSequence_SQL[] = "SELECT /*PRG #1753*/ CAST(nextval(CAST(:SEQUENCIA AS regclass)) AS varchar) AS id";

// The suppliers' documents addressed to the company of a CNPJ that no purchase note carries yet,
// shown or hidden by the clerk; with the last manifestation event of each key.
const char Q_ImportaXML_SQL[] =
    "SELECT DISTINCT /*PRG #1753*/ 0 AS \"check\", mde.id_mdeconsultaretorno, mde.chave, mde.situacao_nfe AS situacao, mde.serie, "
    "mde.nnf, mde.cnpj_emitente AS cnpj, mde.valor_total AS valortotal, mde.dhemi AS dtemissao, mde.handle, "
    "mde.tipo_consulta AS especie, mde.arquivo_xml_invalido, mde.cienciaoperacao_confirmada, mde.nsu, mde.codigo_empresa, "
    "mde.origem_xml, COALESCE(mde.ignorar_importacao, 0) AS ignorar_importacao, "
    "COALESCE(mde.nome_emitente, replace(f.razao_social, chr(13), ''), '<NÃO IDENTIFICADO>') AS nomeemitente, "
    "CASE WHEN mde.xml_download = 'S' THEN 'Sim' ELSE 'Não' END AS xml, 'Não' AS cadastrado, hm.evento, "
    "CASE hm.evento WHEN '1' THEN 'Confirmação da Operação' WHEN 'CO' THEN 'Confirmação da Operação' "
    "WHEN '2' THEN 'Ciência da Operação' WHEN 'CC' THEN 'Ciência da Operação' WHEN '3' THEN 'Desconhecimento' "
    "WHEN 'DO' THEN 'Desconhecimento' WHEN '4' THEN 'Operação não Realizada' WHEN 'OR' THEN 'Operação não Realizada' "
    "WHEN 'X' THEN 'Desacordo' WHEN 'CX' THEN 'Cancelamento Desacordo' END AS mdedescricao, "
    "CASE WHEN hm.id_historico_manifesto IS NULL THEN 'Não' WHEN hm.evento = '1' THEN 'Sim/Confirmado' ELSE 'Sim' END AS mde, "
    "CASE WHEN EXISTS (SELECT 1 FROM velmo_ven.item_multicte im WHERE im.cte_chave_acesso = mde.chave) THEN 'Sim' ELSE 'Não' END "
    "AS multicte, lpad(CAST(mde.nsu AS varchar), 15, '0') AS nsu_completo "
    "FROM velmo_fis.mde_consultaretorno mde "
    "JOIN velmo_fis.empresa e ON e.codigo_empresa = mde.codigo_empresa "
    "LEFT JOIN LATERAL (SELECT fo.codigo_fornecedor, fo.razao_social FROM velmo_mat.fornecedor fo WHERE fo.cgc = mde.cnpj_emitente "
    "ORDER BY fo.codigo_fornecedor LIMIT 1) f ON true "
    "LEFT JOIN LATERAL (SELECT cl.codigo_cliente FROM velmo_fin.cliente cl WHERE cl.cgc = mde.cnpj_emitente "
    "ORDER BY cl.codigo_cliente LIMIT 1) c ON true "
    "LEFT JOIN LATERAL (SELECT h.id_historico_manifesto, h.evento FROM velmo_nfe.historico_manifesto h "
    "WHERE h.chave_acesso = mde.chave ORDER BY h.id_historico_manifesto DESC LIMIT 1) hm ON true "
    "WHERE e.cgc = CAST(:CNPJ AS varchar) "
    "AND (CAST(mde.dhemi AS date) BETWEEN CAST(:DATA_INICIAL AS date) AND CAST(:DATA_FINAL AS date) "
    "OR CAST(:ELIMINAR_FILTRO_DATA AS numeric) = 1) "
    "AND NOT EXISTS (SELECT 1 FROM velmo_mat.nota_entrada n WHERE n.chave_acesso = mde.chave) "
    "AND COALESCE(mde.ignorar_importacao, 0) = CAST(:IGNORAR_IMPORTACAO AS numeric) "
    "/*FILTRO*/ "
    "ORDER BY mde.id_mdeconsultaretorno DESC";

// A supplier document hidden from the list (1) or shown again (0).
const char Q_IgnorarImportacao_SQL[] =
    "UPDATE velmo_fis.mde_consultaretorno SET ignorar_importacao = CAST(:IGNORAR_IMPORTACAO AS numeric) "
    "WHERE id_mdeconsultaretorno = CAST(:ID_MDECONSULTARETORNO AS numeric)";

// The generation of a note from a supplier document (the supplier by its entity's CNPJ, else its own): its state and download marks, its stored XML.
const char Q_SituacaoDocumentoFornecedor_SQL[] =
    "UPDATE velmo_fis.mde_consultaretorno SET situacao_nfe = CAST(:SITUACAO AS varchar) "
    "WHERE id_mdeconsultaretorno = CAST(:ID_MDECONSULTARETORNO AS numeric)";
// Tells whether a key has stored XML, and in which row. Blanks are trimmed from both ends before
// measuring, so a file of three spaces has length 0 and answers 'N', as does a NULL file. A key
// may have several rows: those with some content sort first, since true comes before false in
// descending order, and the highest id wins among equals. No row at all means that nothing was
// ever stored under the key, which is a different answer from 'N'.
const char qryImportaXMLValidaArquivo_SQL[] =
    "SELECT x.id_mde_xmlnfe AS id_xmlnfe, CASE WHEN COALESCE(octet_length(btrim(x.arquivo_xml, CAST(' ' AS bytea))), 0) > 0 "
    "THEN 'S' ELSE 'N' END AS tem_arquivo FROM velmo_fis.mde_xmlnfe x WHERE x.chave = CAST(:CHAVE AS varchar) "
    "ORDER BY (COALESCE(octet_length(x.arquivo_xml), 0) > 0) DESC, x.id_mde_xmlnfe DESC LIMIT 1";
// Uses the same trimmed length as the check above, so it removes the rows whose file is NULL,
// empty or made of spaces, and keeps a row with any other byte. All such rows of the key go at
// once, while its real XML stays. Keep the two expressions alike, or a row reported as 'N' could
// escape the deletion.
const char Q_ExcluiXMLVazio_SQL[] =
    "DELETE FROM velmo_fis.mde_xmlnfe WHERE chave = CAST(:CHAVE AS varchar) "
    "AND COALESCE(octet_length(btrim(arquivo_xml, CAST(' ' AS bytea))), 0) = 0";
// Adds a row each time it runs; nothing here looks for an earlier one of the same key, so the
// readers have to choose among several by content and id. The text is turned into UTF-8 bytes
// because arquivo_xml is binary, and the readers decode it with the same encoding; changing one
// side alone would break the other. A NULL text becomes a NULL file, which the checks count as
// having no file. The row's own id comes from the sequence inside the statement.
const char Q_InsereXMLFornecedor_SQL[] =
    "INSERT INTO velmo_fis.mde_xmlnfe (id_mde_xmlnfe, chave, id_mdeconsultaretorno, tipo_consulta, arquivo_xml) "
    "VALUES (nextval('velmo_fis.sq_mde_xmlnfe'), CAST(:CHAVE AS varchar), CAST(:ID_MDECONSULTARETORNO AS numeric), "
    "upper(CAST(:TIPO_CONSULTA AS varchar)), convert_to(CAST(:ARQUIVO_XML AS text), 'UTF8'))";
// Sets the three marks together, and xml_download = 'S' is what makes the lists show 'Sim' in
// their xml column. The statement does not look at mde_xmlnfe, so the marks say that the XML is
// there only if it has been stored by another statement. A NULL WEBSERVICE_RETORNO keeps the text
// already in the row, so an earlier answer is not lost when there is no new one.
const char Q_MarcaDownloadFornecedor_SQL[] =
    "UPDATE velmo_fis.mde_consultaretorno SET cienciaoperacao_confirmada = 'S', xml_download = 'S', xml_exportado = 'S', "
    "webservice_retorno = COALESCE(CAST(:WEBSERVICE_RETORNO AS varchar), webservice_retorno) "
    "WHERE id_mdeconsultaretorno = CAST(:ID_MDECONSULTARETORNO AS numeric)";
// The counterpart of the download marks: it puts the same three back to 'N', so the document goes
// on showing 'Não' in the xml column. Here webservice_retorno is overwritten with a fixed text,
// and the earlier answer is not kept. Neither situacao_nfe nor ignorar_importacao changes, so the
// document stays in whichever import list it was in.
const char Q_MarcaResumoFornecedor_SQL[] =
    "UPDATE velmo_fis.mde_consultaretorno SET cienciaoperacao_confirmada = 'N', xml_download = 'N', xml_exportado = 'N', "
    "webservice_retorno = 'XML Resumo' WHERE id_mdeconsultaretorno = CAST(:ID_MDECONSULTARETORNO AS numeric)";
// Gives the XML as text, from the newest row of the key that has any bytes. Blanks around the
// requested key are trimmed, but the stored key is compared as it is. When no row has content the
// result is empty, not a row with NULL. The decoding fails with a database error if the bytes are
// not valid UTF-8, so whatever writes this column must write that encoding.
const char Q_XMLFornecedor_SQL[] =
    "SELECT convert_from(x.arquivo_xml, 'UTF8') FROM velmo_fis.mde_xmlnfe x WHERE x.chave = btrim(CAST(:CHAVE AS varchar)) "
    "AND COALESCE(octet_length(x.arquivo_xml), 0) > 0 ORDER BY x.id_mde_xmlnfe DESC LIMIT 1";
// Looks for a note that already carries the key within one company. If the key occurs more than
// once there, the note with the lowest sequential number is returned. A note of another company is
// not found here, whereas qryImportaXMLValidaNota_SQL and the import list test the key across all
// companies. A NULL key finds nothing.
const char Q_ConsultaNota_SQL[] =
    "SELECT n.nota_entrada, n.data_entrada FROM velmo_mat.nota_entrada n WHERE n.codigo_empresa = CAST(:CODIGO_EMPRESA AS numeric) "
    "AND n.chave_acesso = CAST(:CHAVE_ACESSO_NFE AS varchar) ORDER BY n.sequencial_nota_entrada LIMIT 1";
// Punctuation is removed from the stored number before comparing, but not from the parameter, so
// CNPJ must arrive as digits only: a stored 12.345.678/0001-90 is compared as 12345678000190. The
// entity is joined with LEFT JOIN, so a supplier without one can still be found by its own number,
// with a NULL uf. Several suppliers may share a number; the lowest code is taken, which makes the
// answer the same on each call.
const char Q_FornecedorEmitente_SQL[] =
    "SELECT f.codigo_fornecedor, f.razao_social, en.uf FROM velmo_mat.fornecedor f LEFT JOIN velmo_ven.entidade en ON en.id_entidade = f.id_entidade "
    "WHERE regexp_replace(COALESCE(NULLIF(en.cpf_cnpj, ''), f.cgc, ''), '[^0-9]', '', 'g') = CAST(:CNPJ AS varchar) "
    "ORDER BY f.codigo_fornecedor LIMIT 1";
// Takes a document out of the normal import list: with ignorar_importacao = 1 it appears only when
// Q_ImportaXML_SQL is asked for the hidden ones. Its previous situacao_nfe is overwritten and not
// kept anywhere by this statement, so showing the document again through Q_IgnorarImportacao_SQL
// brings back the row but not the old state, nor the earlier value of arquivo_xml_invalido.
const char Q_MarcaGTVe_SQL[] =
    "UPDATE velmo_fis.mde_consultaretorno SET situacao_nfe = 'GTVe', arquivo_xml_invalido = 'S', ignorar_importacao = 1 "
    "WHERE id_mdeconsultaretorno = CAST(:ID_MDECONSULTARETORNO AS numeric)";

// The manual import of a supplier's processed document: what the key already has, the company's
// head office, the new supplier-document row.
const char qryImportaXMLValidaNota_SQL[] =
    "SELECT count(*) FROM velmo_mat.nota_entrada n WHERE n.chave_acesso = CAST(:CHAVE AS varchar)";
// A count always gives exactly one row, so the caller tests for 0 and not for an empty result.
// Rows of the key with a NULL or zero-length file are left out: a key with one such row and one
// real XML counts as 1.
const char qryImportaXMLValidaDownload_SQL[] =
    "SELECT count(*) FROM velmo_fis.mde_xmlnfe x WHERE x.chave = CAST(:CHAVE AS varchar) AND COALESCE(octet_length(x.arquivo_xml), 0) > 0";
// Finds the companies that have the same cgc as the given one and takes the lowest code: if
// companies 3 and 7 share a cgc, both give 3. The comparison is on the stored text, so two
// spellings of one number are two companies here. An unknown company, or one without a cgc,
// matches nothing, and min then returns one row holding NULL, which the caller must tell apart
// from a code.
const char qryImportaXMLValidaMatriz_SQL[] =
    "SELECT min(m.codigo_empresa) FROM velmo_fis.empresa m "
    "WHERE m.cgc = (SELECT e.cgc FROM velmo_fis.empresa e WHERE e.codigo_empresa = CAST(:CODIGO_EMPRESA AS numeric))";
// The id returned is the one the marking statements take as ID_MDECONSULTARETORNO. No row means
// that the key has no supplier document yet. There is neither a limit nor an order, so if a key
// had several documents all their ids would come back, in no fixed sequence.
const char qryImportaXMLValidaRetorno_SQL[] =
    "SELECT r.id_mdeconsultaretorno FROM velmo_fis.mde_consultaretorno r WHERE r.chave = CAST(:CHAVE AS varchar)";
// The id is supplied and not drawn here, so that the same value can be used afterwards to mark the
// row or to attach its XML. The row starts with the download marks at 'N';
// Q_MarcaImportacaoManual_SQL is what turns them to 'S'. The nsu is a constant and so does not
// tell manual rows apart: the import list pads it to 15 digits and shows 000000000099999 for each
// of them. With ignorar_importacao = 0 the row belongs to the visible list from the start.
const char Q_InsereRetornoManual_SQL[] =
    "INSERT INTO velmo_fis.mde_consultaretorno (id_mdeconsultaretorno, codigo_empresa, nsu, chave, handle, dhemi, tipo_consulta, serie, nnf, "
    "situacao_nfe, valor_total, cnpj_emitente, nome_emitente, cienciaoperacao_confirmada, xml_download, xml_exportado, arquivo_xml_invalido, "
    "data_hora_criacao, webservice_retorno, chave_importadamanual, ignorar_importacao, origem_xml) VALUES ("
    "CAST(:ID_MDECONSULTARETORNO AS numeric), CAST(:CODIGO_EMPRESA AS numeric), 99999, CAST(:CHAVE AS varchar), '99999', "
    "CAST(:DHEMI AS timestamp), upper(CAST(:TIPO_CONSULTA AS varchar)), CAST(:SERIE AS numeric), CAST(:NNF AS numeric), 'AUTORIZADA', "
    "CAST(:VALOR_TOTAL AS numeric), CAST(:CNPJ_EMITENTE AS varchar), CAST(:NOME_EMITENTE AS varchar), 'N', 'N', 'N', 'N', "
    "velmo.sysdate(), 'Importaçao Manual', 'N', 0, 'M')";
// Works on a row just inserted by hand as well as on one that was there before. For the latter it
// also clears the invalid-file mark, records the origin as 'M' and undoes an earlier hiding, so a
// document the clerk had put aside returns to the visible list. Unlike
// Q_MarcaDownloadFornecedor_SQL it leaves webservice_retorno alone.
const char Q_MarcaImportacaoManual_SQL[] =
    "UPDATE velmo_fis.mde_consultaretorno SET cienciaoperacao_confirmada = 'S', xml_download = 'S', xml_exportado = 'S', "
    "arquivo_xml_invalido = 'N', origem_xml = 'M', ignorar_importacao = 0 WHERE id_mdeconsultaretorno = CAST(:ID_MDECONSULTARETORNO AS numeric)";

// The DANFE template of the company; the stored XML of the keys filed under selection key 25.
const char Q_ArquivoRTM_SQL[] =
    "SELECT p.arquivo_rtm FROM velmo_nfe.parametros p WHERE p.codigo_empresa = CAST(:CODIGO_EMPRESA AS numeric)";
// The wanted keys are not parameters: they are read from velmo.clausula_in, so they must have been
// put there under 25 before this runs, and an empty selection gives no rows. The LEFT JOIN keeps
// an XML whose supplier document is gone. The type stored with the XML is preferred, and the
// document's own, in upper case, fills in when it is NULL. A key with two non-empty files gives
// two rows, next to each other because of the ordering, and one undecodable file makes the whole
// query fail.
const char Q_XMLsExportacao_SQL[] =
    "SELECT convert_from(x.arquivo_xml, 'UTF8') AS arquivo_xml, x.chave, COALESCE(x.tipo_consulta, upper(m.tipo_consulta)) AS tipo_consulta "
    "FROM velmo_fis.mde_xmlnfe x LEFT JOIN velmo_fis.mde_consultaretorno m ON m.chave = x.chave "
    "WHERE x.chave IN (SELECT c.caracter FROM velmo.clausula_in c WHERE c.chave = 25) AND COALESCE(octet_length(x.arquivo_xml), 0) > 0 "
    "ORDER BY x.chave";

// The company's document-server parameters (0: the session's company), with its state.
const char Q_ParametrosEDoc_SQL[] =
    "SELECT /*PRG #1753*/ p.xml_usuario, lower(p.xml_host) AS xml_host, p.xml_porta, p.xml_grupo, p.xml_senha, p.edoc_serie_scan, "
    "p.edoc_motivos_contingencia, p.edoc_delimitador, regexp_replace(COALESCE(e.cgc, ''), '[^0-9]', '', 'g') AS cnpj, "
    "p.identificacao_ambiente_nfe, es.fuso_horario, e.uf "
    "FROM velmo_fis.empresa e "
    "LEFT JOIN velmo_nfe.parametros p ON p.codigo_empresa = e.codigo_empresa "
    "LEFT JOIN velmo_mat.estado es ON es.uf = e.uf "
    "WHERE e.codigo_empresa = CASE WHEN CAST(:CODIGO_EMPRESA AS numeric) = 0 THEN velmo.pkg_velmo__get_empresa() "
    "ELSE CAST(:CODIGO_EMPRESA AS numeric) END";

// Only ativar_integracao_multi_cte is given a default: a NULL reads as 0, that is, switched off.
// The other three columns may come back NULL. The default works on a row that exists; a company
// without parameters gives no row, and the caller then has no value at all, not a 0.
const char Q_ParametrosVendas_SQL[] =
    "SELECT /*PRG#1753*/ p.utiliza_nfe, p.identificacao_ambiente_nfe, p.tipo_emissor, "
    "COALESCE(p.ativar_integracao_multi_cte, 0) AS ativar_integracao_multi_cte FROM velmo_ven.parametros p "
    "WHERE p.codigo_empresa = CAST(:CODIGO_EMPRESA AS numeric)";

// How many of the note's purchase orders were issued after the note.
const char Q_OrdemEmitidaDepoisDaNota_SQL[] =
    "SELECT /*PRG #1753*/ count(*) FROM velmo_mat.v_ordem_compra_entregue o "
    "WHERE o.sequencial_nota_entrada = CAST(:SEQUENCIAL_NOTA_ENTRADA AS numeric) AND o.data_emissao > CAST(:DATA_EMISSAO AS timestamp)";

// The company's open note entered last.
const char Q_UltimaNotaAberta_SQL[] =
    "SELECT n.sequencial_nota_entrada FROM velmo_mat.nota_entrada n "
    "WHERE n.codigo_empresa = CAST(:CODIGO_EMPRESA AS numeric) AND n.situacao = 'A' "
    "ORDER BY n.data_entrada DESC, n.sequencial_nota_entrada DESC LIMIT 1";

// The caption and colour name of a situation box.
const char Q_DescricaoSituacaoTelas_SQL[] = "CALL velmo_nfe.descricao_situacao_telas(CAST(:SITUACAO AS varchar), NULL)";
// The note-of-supplies mode of the session (VALOR 1 or 0).
const char Q_SetNotaSuprimento_SQL[] = "CALL velmo_mat.pkg_nota_entrada__set_nota_suprimento(CAST(:VALOR AS numeric))";
// The parameter is named P_CODIGO_EMPRESA here, while the neighbouring statements on the same
// table and others use CODIGO_EMPRESA. Parameters go by name, so code that binds the usual name
// would not fill this one.
const char Q_FluxoEntrada_SQL[] =
    "SELECT /*PRG #1753*/ p.fluxo_entrada FROM velmo_ven.parametros p WHERE p.codigo_empresa = CAST(:P_CODIGO_EMPRESA AS numeric)";
// An unknown or NULL supplier code gives no row, so a name shown earlier has to be cleared by the
// caller; the query will not return a blank one.
const char Q_NomeFornecedor_SQL[] =
    "SELECT f.razao_social FROM velmo_mat.fornecedor f WHERE f.codigo_fornecedor = CAST(:CODIGO_FORNECEDOR AS numeric)";

// The suppliers offered to the emitter search.
const char Q_PesquisaEmitente_SQL[] =
    "SELECT f.codigo_fornecedor \"Código\", f.razao_social \"Razão Social\", f.cgc \"CNPJ\" FROM velmo_mat.fornecedor f";

// The closing date outweighs the state letter: a note with situacao 'A' and a
// data_baixa_divergencia is shown as 'FECHADA' and is found through FECHADA, not ABERTA. A NULL or
// unlisted letter also counts as closed. At least one state flag must be 'S', or nothing is
// returned. Asking by SEQUENCIAL_NOTA_ENTRADA lifts the origin test only; the flags, the permitted
// companies, the category permission and the exclusion of customer returns still apply. While the
// CHAVE block is in the text, a NULL CHAVE matches no note, so the block has to go when there is
// no key.
VELMO_SQL_CATALOG(NotaEntrada, Q_Nota_Entrada_SQL);
// The quoted, accented aliases are the names of the result columns, so changing a caption changes
// the name by which a reader finds the field. The text has no WHERE and no ORDER BY of its own.
VELMO_SQL_CATALOG(NotaEntrada, Q_PesquisaEmitente_SQL);
// A PostgreSQL CALL hands back a procedure's output arguments as a result row, so this is read
// like a query. The NULL holds the place of the second argument, since the procedure is found by
// its argument list.
VELMO_SQL_CATALOG(NotaEntrada, Q_DescricaoSituacaoTelas_SQL);
// The mode belongs to the database session, so the call must run on the same connection as the
// statements meant to work under it; another connection does not see the change.
VELMO_SQL_CATALOG(NotaEntrada, Q_SetNotaSuprimento_SQL);
VELMO_SQL_CATALOG(NotaEntrada, Q_FluxoEntrada_SQL);
VELMO_SQL_CATALOG(NotaEntrada, Q_NomeFornecedor_SQL);
VELMO_SQL_CATALOG(NotaEntrada, Upd_Nota_Entrada_Insert_SQL);
VELMO_SQL_CATALOG(NotaEntrada, Upd_Nota_Entrada_Modify_SQL);
VELMO_SQL_CATALOG(NotaEntrada, Upd_Nota_Entrada_Delete_SQL);
// The mask '09' pads the code to two digits and leaves a blank for the sign, so company 7 is
// labelled '( 07) ' followed by its name. The rows are sorted by that label, not by the number.
// The row for 0 is added outside the permission test and is therefore offered to every user;
// choosing it does not widen access in Q_Nota_Entrada_SQL, which still limits the notes to the
// user's permitted companies.
VELMO_SQL_CATALOG(NotaEntrada, Q_Empresa_SQL);
VELMO_SQL_CATALOG(NotaEntrada, Q_ConfigVelmo_SQL);
VELMO_SQL_CATALOG(NotaEntrada, Q_NotaEntradaParametro_SQL);
// Both halves must keep the same columns in the same order and with matching types; the typed
// NULLs stand in for what the complementary table lacks. A normal CT-e is listed even without a
// supplier document, a complementary one only with it. Giving a protocol lifts the date range, and
// a NULL cte_finalizado counts as unfinished. The FILTRO tag appears once in each half because a
// condition in one does not reach the other. The final ORDER BY 2 sorts the joined result by
// id_item_multicte, newest number first, mixing both kinds.
VELMO_SQL_CATALOG(NotaEntrada, Q_MultiCTE_SQL);
// The cast to regclass lets the sequence name be passed as a value; a name that does not exist
// raises an error. A number once drawn is not given back by a rollback, so gaps are normal and
// must not be read as lost rows. The result is text, which the numeric casts of the other
// statements accept.
VELMO_SQL_CATALOG(NotaEntrada, ProximoValorSequence_SQL);
// Dates are compared without their time, so a document issued on the last day at 18:30 is
// included. The key is looked for among the notes of all companies, and that is why cadastrado can
// be the constant 'Não'. CNPJ is compared with the stored text, so it must be written the same
// way, and companies sharing that number are listed together. With SELECT DISTINCT, PostgreSQL
// only sorts by expressions in the select list, so id_mdeconsultaretorno must stay there.
VELMO_SQL_CATALOG(NotaEntrada, Q_ImportaXML_SQL);
// Only 0 and 1 fit the two lists. A NULL is read as 0 by Q_ImportaXML_SQL, so it shows the
// document again. The marks and the stored XML are not touched, which makes hiding reversible.
VELMO_SQL_CATALOG(NotaEntrada, Q_IgnorarImportacao_SQL);
VELMO_SQL_CATALOG(NotaEntrada, Q_ArquivoRTM_SQL);
// Counts over all companies, so a key already used by a note of another company also gives more
// than 0.
VELMO_SQL_CATALOG(NotaEntrada, qryImportaXMLValidaNota_SQL);
VELMO_SQL_CATALOG(NotaEntrada, qryImportaXMLValidaDownload_SQL);
VELMO_SQL_CATALOG(NotaEntrada, qryImportaXMLValidaMatriz_SQL);
VELMO_SQL_CATALOG(NotaEntrada, qryImportaXMLValidaRetorno_SQL);
VELMO_SQL_CATALOG(NotaEntrada, Q_InsereRetornoManual_SQL);
VELMO_SQL_CATALOG(NotaEntrada, Q_MarcaImportacaoManual_SQL);
VELMO_SQL_CATALOG(NotaEntrada, Q_XMLsExportacao_SQL);
// The new state simply replaces the old one, and a NULL clears it. The import and CT-e lists show
// this column under the name situacao.
VELMO_SQL_CATALOG(NotaEntrada, Q_SituacaoDocumentoFornecedor_SQL);
VELMO_SQL_CATALOG(NotaEntrada, qryImportaXMLValidaArquivo_SQL);
VELMO_SQL_CATALOG(NotaEntrada, Q_ExcluiXMLVazio_SQL);
VELMO_SQL_CATALOG(NotaEntrada, Q_InsereXMLFornecedor_SQL);
VELMO_SQL_CATALOG(NotaEntrada, Q_MarcaDownloadFornecedor_SQL);
VELMO_SQL_CATALOG(NotaEntrada, Q_MarcaResumoFornecedor_SQL);
VELMO_SQL_CATALOG(NotaEntrada, Q_XMLFornecedor_SQL);
VELMO_SQL_CATALOG(NotaEntrada, Q_ConsultaNota_SQL);
VELMO_SQL_CATALOG(NotaEntrada, Q_FornecedorEmitente_SQL);
VELMO_SQL_CATALOG(NotaEntrada, Q_MarcaGTVe_SQL);
// The query starts from the company and joins the rest loosely, so a company without document
// parameters still gives a row, with its CNPJ and uf but NULL connection fields. The CNPJ is
// returned as digits only. The value 0 is replaced by the session's company; a NULL is not, and
// finds nothing.
VELMO_SQL_CATALOG(NotaEntrada, Q_ParametrosEDoc_SQL);
VELMO_SQL_CATALOG(NotaEntrada, Q_ParametrosVendas_SQL);
// Notes entered at the same moment are separated by their number: of 10 and 12 with equal dates,
// 12 is returned. A company with no open note gives no row.
VELMO_SQL_CATALOG(NotaEntrada, Q_UltimaNotaAberta_SQL);
// The comparison is strict and includes the time: an order issued at the same instant as the note
// is not counted, one issued later on the same day is. A NULL DATA_EMISSAO makes the test fail for
// every order and the count 0.
VELMO_SQL_CATALOG(NotaEntrada, Q_OrdemEmitidaDepoisDaNota_SQL);

}  // namespace purchase
