#include "payables/U_Titulo_Pagar_SQL.h"

#include "platform/db/SqlCatalog.h"

namespace payables {

const char Q_TituloPagar_SQL[] =
    "SELECT t.id_titulo_pagar AS sequencial_titulo_pagar, t.numero_titulo, t.parcela, t.codigo_empresa_local AS codigo_empresa, "
    "t.codigo_empresa_local, t.codigo_fornecedor, f.razao_social, f.razao_social AS razao_social_fornecedor, "
    "f.tipo_pessoa AS tipo_pessoa_fornecedor, f.cgc AS cgc_fornecedor, t.data_emissao, t.data_vencimento, t.valor, "
    "t.valor AS valor_atualizado, t.observacao, t.observacao_pagfor, t.finalidade_doc, t.codigo_favorecido, "
    "fav.razao_social AS razao_favorecido, fav.cgc AS cgc_favorecido, fav.tipo_pessoa AS tipo_pessoa_favorecido_cce, "
    "COALESCE(cce.codigo_banco, fav.codigo_banco) AS codigo_banco_favorecido_cce, "
    "COALESCE(cce.agencia, fav.codigo_agencia) AS agencia_favorecido_cce, "
    "COALESCE(cce.digito_agencia, fav.digito_agencia) AS digito_agencia_cce, "
    "COALESCE(cce.conta, fav.conta_corrente_fornecedor) AS conta_favorecido_cce, "
    "COALESCE(cce.digito_conta, fav.digito_conta_corrente) AS digito_conta_favorecido_cce, "
    "CASE WHEN ne.situacao = 'F' THEN 1 ELSE 0 END AS nota_entrada_fechada "
    "FROM velmo_fin.titulo_pagar t LEFT JOIN velmo_mat.fornecedor f ON f.codigo_fornecedor = t.codigo_fornecedor "
    "LEFT JOIN velmo_mat.fornecedor fav ON fav.codigo_fornecedor = t.codigo_favorecido "
    "LEFT JOIN LATERAL (SELECT c.codigo_banco, c.agencia, c.digito_agencia, c.conta, c.digito_conta "
    "FROM velmo_fin.conta_corrente_entidade c WHERE c.id_entidade = fav.id_entidade AND c.ativa = 1 "
    "ORDER BY c.id_conta_corrente_entidade LIMIT 1) cce ON true "
    "LEFT JOIN velmo_mat.nota_entrada ne ON ne.sequencial_nota_entrada = t.sequencial_nota_entrada "
    "WHERE t.codigo_empresa_local = :empresa AND (CAST(:Chave AS numeric) = 0 OR t.id_titulo_pagar = :Chave) "
    "ORDER BY t.data_vencimento, t.id_titulo_pagar";

const char Q_Empresa_SQL[] = "SELECT e.codigo_empresa, e.razao_social FROM velmo_fis.empresa e ORDER BY e.codigo_empresa";

const char Upd_TituloPagar_Insert_SQL[] =
    "INSERT INTO velmo_fin.titulo_pagar (id_titulo_pagar, numero_titulo, parcela, codigo_empresa_local, codigo_fornecedor, "
    "data_emissao, data_vencimento, valor, observacao, observacao_pagfor, finalidade_doc, usuario) "
    "VALUES (CAST(:SEQUENCIAL_TITULO_PAGAR AS numeric), CAST(:NUMERO_TITULO AS varchar), COALESCE(CAST(:PARCELA AS numeric), 1), "
    "CAST(:CODIGO_EMPRESA AS numeric), CAST(:CODIGO_FORNECEDOR AS numeric), CAST(:DATA_EMISSAO AS timestamp), "
    "CAST(:DATA_VENCIMENTO AS timestamp), CAST(:VALOR AS numeric), CAST(:OBSERVACAO AS varchar), "
    "CAST(:OBSERVACAO_PAGFOR AS varchar), CAST(:FINALIDADE_DOC AS varchar), CURRENT_USER)";
const char Upd_TituloPagar_Modify_SQL[] =
    "UPDATE velmo_fin.titulo_pagar SET numero_titulo = CAST(:NUMERO_TITULO AS varchar), "
    "codigo_fornecedor = CAST(:CODIGO_FORNECEDOR AS numeric), data_emissao = CAST(:DATA_EMISSAO AS timestamp), "
    "data_vencimento = CAST(:DATA_VENCIMENTO AS timestamp), valor = CAST(:VALOR AS numeric), "
    "observacao = CAST(:OBSERVACAO AS varchar), observacao_pagfor = CAST(:OBSERVACAO_PAGFOR AS varchar), "
    "finalidade_doc = CAST(:FINALIDADE_DOC AS varchar) WHERE id_titulo_pagar = CAST(:OLD_SEQUENCIAL_TITULO_PAGAR AS numeric)";
const char Upd_TituloPagar_Delete_SQL[] =
    "DELETE FROM velmo_fin.titulo_pagar WHERE id_titulo_pagar = CAST(:OLD_SEQUENCIAL_TITULO_PAGAR AS numeric)";

const char Q_Fornecedor_SQL[] =
    "SELECT f.razao_social FROM velmo_mat.fornecedor f WHERE f.codigo_fornecedor = CAST(:codigo_fornecedor AS numeric)";

const char Q_Titulo_Modalidade_SQL[] =
    "SELECT /*PRG #4044*/ m.id_titulo_pagar_modalidade, m.sequencial_titulo_pagar, m.valor, "
    "m.codigo_banco_modalidade, m.modalidade_pagamento, m.descricao_modalidade, m.codigo_empresa_local, "
    "m.codigo_filial, m.codigo_indice, m.hora_consulta_saldo, m.instrucao, m.razao_social_favorecido, "
    "COALESCE(m.tipo_pessoa_favorecido, f.tipo_pessoa) AS tipo_pessoa_favorecido, m.cnpj_cpf_favorecido, "
    "m.razao_social_pagador, m.tipo_pessoa_pagador, m.cnpj_cpf_pagador, m.razao_social_sacador, "
    "m.tipo_pessoa_sacador, m.cnpj_cpf_sacador, CASE WHEN m.modalidade_pagamento = '45' THEN "
    "m.codigo_banco_fornecedor ELSE COALESCE(m.codigo_banco_fornecedor, f.codigo_banco, "
    "cce.codigo_banco) END AS codigo_banco_fornecedor, CASE WHEN m.modalidade_pagamento = '45' THEN "
    "m.codigo_agencia_fornecedor ELSE COALESCE(m.codigo_agencia_fornecedor, "
    "f.codigo_agencia, cce.agencia) END AS codigo_agencia_fornecedor, CASE WHEN m.modalidade_pagamento = '45' "
    "THEN m.digito_agencia_fornecedor ELSE COALESCE(m.digito_agencia_fornecedor, "
    "f.digito_agencia, cce.digito_agencia) END AS digito_agencia_fornecedor, "
    "CASE WHEN m.modalidade_pagamento = '45' THEN m.conta_corrente_fornecedor ELSE "
    "COALESCE(m.conta_corrente_fornecedor, f.conta_corrente_fornecedor, cce.conta) END AS "
    "conta_corrente_fornecedor, CASE WHEN m.modalidade_pagamento = '45' THEN m.digito_conta_fornecedor ELSE "
    "COALESCE(m.digito_conta_fornecedor, f.digito_conta_corrente, "
    "cce.digito_conta) END AS digito_conta_fornecedor, m.tipo_conta, m.codigo_compensacao, m.finalidade_doc, "
    "m.finalidade_ted, m.comp_tipo_servico, m.tipo_documento, m.campo_livre, m.codigo_barra_boleto, "
    "m.linha_digitavel_boleto, m.id_tipo_codbar, m.codigo_banco, m.moeda, m.digito_codigo_barra, "
    "m.fator_vencimento, m.valor_documento, m.carteira, m.nosso_numero, m.data_vencimento_boleto, "
    "m.data_pagamento_boleto, m.codigo_rastreamento, m.reconhecimento_divida, m.codigo_motivo_alegacao, "
    "m.indicativo_forma_pagamento, m.id_parametro_pagamento_inss, m.tipo_contribuinte, m.id_contribuinte, "
    "m.nome_contribuinte, m.codigo_receita_tributo, m.numero_referencia_tributo, m.codigo_divida_ativa, "
    "m.inscricao_estadual, m.numero_parcela_notificacao, m.exercicio, m.renavam, m.novo_renavam, m.placa, "
    "m.unidade_federativa, m.codigo_municipio, m.valor_receita_bruta_acumulada, m.valor_outras_entidades, "
    "m.valor_honorario, m.pagamento_fgts, m.id_fgts, m.numero_lacre_conect_social, "
    "m.digito_lacre_conect_social, COALESCE(m.tipo_chave, f.tipo_chave) AS tipo_chave, "
    "COALESCE(m.chave_pix, f.chave_pix) AS chave_pix, m.pix_qrcode, bc.nome AS banco_credito, bm.nome AS "
    "banco_modalidade, bm.leiaute_pagfor, pi.codigo AS codigo_parametro_pag_inss, substr(pi.descricao, 1, "
    "250) AS descricao_parametro_pag_inss, tot.valor_total_lancado, tot.valor_total_liquidado, "
    "tot.valor_total_rejeitado, substr(m.linha_digitavel_boleto, 1, 12) AS linha_digitavel_bloco1, "
    "substr(m.linha_digitavel_boleto, 13, 12) AS linha_digitavel_bloco2, substr(m.linha_digitavel_boleto, "
    "25, 12) AS linha_digitavel_bloco3, substr(m.linha_digitavel_boleto, 37, 12) AS "
    "linha_digitavel_bloco4 FROM velmo_fin.titulo_pagar_modalidade m JOIN velmo_fin.titulo_pagar t ON "
    "t.id_titulo_pagar = m.sequencial_titulo_pagar LEFT JOIN velmo_mat.fornecedor f ON "
    "f.codigo_fornecedor = t.codigo_fornecedor LEFT JOIN LATERAL (SELECT c.codigo_banco, c.agencia, "
    "c.digito_agencia, c.conta, c.digito_conta FROM velmo_fin.conta_corrente_entidade c WHERE "
    "c.id_entidade = f.id_entidade AND c.ativa = 1 ORDER BY c.id_conta_corrente_entidade LIMIT 1) cce ON "
    "true LEFT JOIN velmo_fin.banco bc ON bc.codigo_banco = CASE WHEN m.modalidade_pagamento = '45' THEN "
    "m.codigo_banco_fornecedor ELSE COALESCE(m.codigo_banco_fornecedor, f.codigo_banco, cce.codigo_banco) END LEFT JOIN velmo_fin.banco bm ON bm.codigo_banco = "
    "m.codigo_banco_modalidade LEFT JOIN velmo_rh.parametro_pagamento_inss pi ON "
    "pi.id_parametro_pagamento_inss = m.id_parametro_pagamento_inss CROSS JOIN LATERAL (SELECT "
    "COALESCE(SUM(x.valor), 0) AS valor_total_lancado, COALESCE(SUM(CASE WHEN EXISTS (SELECT 1 FROM "
    "velmo_fin.item_pagamento_eletronico i WHERE i.id_titulo_pagar_modalidade = "
    "x.id_titulo_pagar_modalidade AND i.retorno = 'O') THEN x.valor END), 0) AS valor_total_liquidado, "
    "COALESCE(SUM(CASE WHEN EXISTS (SELECT 1 FROM velmo_fin.item_pagamento_eletronico i WHERE "
    "i.id_titulo_pagar_modalidade = x.id_titulo_pagar_modalidade AND i.retorno = 'R') THEN x.valor END), "
    "0) AS valor_total_rejeitado FROM velmo_fin.titulo_pagar_modalidade x WHERE x.sequencial_titulo_pagar "
    "= m.sequencial_titulo_pagar) tot WHERE m.sequencial_titulo_pagar = CAST(:sequencial_titulo_pagar AS "
    "numeric) ORDER BY m.id_titulo_pagar_modalidade";

const char Upd_Titulo_Modalidade_Insert_SQL[] =
    "INSERT INTO velmo_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, "
    "valor, codigo_banco_modalidade, modalidade_pagamento, descricao_modalidade, codigo_empresa_local, "
    "codigo_filial, codigo_indice, hora_consulta_saldo, instrucao, razao_social_favorecido, "
    "tipo_pessoa_favorecido, cnpj_cpf_favorecido, razao_social_pagador, tipo_pessoa_pagador, "
    "cnpj_cpf_pagador, razao_social_sacador, tipo_pessoa_sacador, cnpj_cpf_sacador, "
    "codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor, "
    "conta_corrente_fornecedor, digito_conta_fornecedor, tipo_conta, codigo_compensacao, finalidade_doc, "
    "finalidade_ted, comp_tipo_servico, tipo_documento, campo_livre, codigo_barra_boleto, "
    "linha_digitavel_boleto, id_tipo_codbar, codigo_banco, moeda, digito_codigo_barra, fator_vencimento, "
    "valor_documento, carteira, nosso_numero, data_vencimento_boleto, data_pagamento_boleto, "
    "codigo_rastreamento, reconhecimento_divida, codigo_motivo_alegacao, indicativo_forma_pagamento, "
    "id_parametro_pagamento_inss, tipo_contribuinte, id_contribuinte, nome_contribuinte, "
    "codigo_receita_tributo, numero_referencia_tributo, codigo_divida_ativa, inscricao_estadual, "
    "numero_parcela_notificacao, exercicio, renavam, novo_renavam, placa, unidade_federativa, "
    "codigo_municipio, valor_receita_bruta_acumulada, valor_outras_entidades, valor_honorario, "
    "pagamento_fgts, id_fgts, numero_lacre_conect_social, digito_lacre_conect_social, tipo_chave, "
    "chave_pix, pix_qrcode) VALUES (CAST(:ID_TITULO_PAGAR_MODALIDADE AS numeric), "
    "CAST(:SEQUENCIAL_TITULO_PAGAR AS numeric), CAST(:VALOR AS numeric), "
    "CAST(:CODIGO_BANCO_MODALIDADE AS numeric), CAST(:MODALIDADE_PAGAMENTO AS varchar), "
    "CAST(:DESCRICAO_MODALIDADE AS varchar), CAST(:CODIGO_EMPRESA_LOCAL AS numeric), "
    "CAST(:CODIGO_FILIAL AS varchar), CAST(:CODIGO_INDICE AS numeric), CAST(:HORA_CONSULTA_SALDO AS time), "
    "CAST(:INSTRUCAO AS varchar), CAST(:RAZAO_SOCIAL_FAVORECIDO AS varchar), "
    "CAST(:TIPO_PESSOA_FAVORECIDO AS varchar), CAST(:CNPJ_CPF_FAVORECIDO AS varchar), "
    "CAST(:RAZAO_SOCIAL_PAGADOR AS varchar), CAST(:TIPO_PESSOA_PAGADOR AS varchar), "
    "CAST(:CNPJ_CPF_PAGADOR AS varchar), CAST(:RAZAO_SOCIAL_SACADOR AS varchar), "
    "CAST(:TIPO_PESSOA_SACADOR AS varchar), CAST(:CNPJ_CPF_SACADOR AS varchar), "
    "CAST(:CODIGO_BANCO_FORNECEDOR AS numeric), CAST(:CODIGO_AGENCIA_FORNECEDOR AS varchar), "
    "CAST(:DIGITO_AGENCIA_FORNECEDOR AS varchar), CAST(:CONTA_CORRENTE_FORNECEDOR AS varchar), "
    "CAST(:DIGITO_CONTA_FORNECEDOR AS varchar), CAST(:TIPO_CONTA AS varchar), "
    "CAST(:CODIGO_COMPENSACAO AS varchar), CAST(:FINALIDADE_DOC AS varchar), "
    "CAST(:FINALIDADE_TED AS varchar), CAST(:COMP_TIPO_SERVICO AS varchar), "
    "CAST(:TIPO_DOCUMENTO AS varchar), CAST(:CAMPO_LIVRE AS varchar), "
    "CAST(:CODIGO_BARRA_BOLETO AS varchar), CAST(:LINHA_DIGITAVEL_BOLETO AS varchar), "
    "CAST(:ID_TIPO_CODBAR AS numeric), CAST(:CODIGO_BANCO AS numeric), CAST(:MOEDA AS varchar), "
    "CAST(:DIGITO_CODIGO_BARRA AS varchar), CAST(:FATOR_VENCIMENTO AS numeric), "
    "CAST(:VALOR_DOCUMENTO AS numeric), CAST(:CARTEIRA AS varchar), CAST(:NOSSO_NUMERO AS varchar), "
    "CAST(:DATA_VENCIMENTO_BOLETO AS timestamp), CAST(:DATA_PAGAMENTO_BOLETO AS timestamp), "
    "CAST(:CODIGO_RASTREAMENTO AS varchar), CAST(:RECONHECIMENTO_DIVIDA AS varchar), "
    "CAST(:CODIGO_MOTIVO_ALEGACAO AS varchar), CAST(:INDICATIVO_FORMA_PAGAMENTO AS varchar), "
    "CAST(:ID_PARAMETRO_PAGAMENTO_INSS AS numeric), CAST(:TIPO_CONTRIBUINTE AS numeric), "
    "CAST(:ID_CONTRIBUINTE AS varchar), CAST(:NOME_CONTRIBUINTE AS varchar), "
    "CAST(:CODIGO_RECEITA_TRIBUTO AS varchar), CAST(:NUMERO_REFERENCIA_TRIBUTO AS varchar), "
    "CAST(:CODIGO_DIVIDA_ATIVA AS varchar), CAST(:INSCRICAO_ESTADUAL AS varchar), "
    "CAST(:NUMERO_PARCELA_NOTIFICACAO AS varchar), CAST(:EXERCICIO AS varchar), CAST(:RENAVAM AS varchar), "
    "CAST(:NOVO_RENAVAM AS varchar), CAST(:PLACA AS varchar), CAST(:UNIDADE_FEDERATIVA AS varchar), "
    "CAST(:CODIGO_MUNICIPIO AS varchar), CAST(:VALOR_RECEITA_BRUTA_ACUMULADA AS numeric), "
    "CAST(:VALOR_OUTRAS_ENTIDADES AS numeric), CAST(:VALOR_HONORARIO AS numeric), "
    "CAST(:PAGAMENTO_FGTS AS numeric), CAST(:ID_FGTS AS varchar), "
    "CAST(:NUMERO_LACRE_CONECT_SOCIAL AS varchar), CAST(:DIGITO_LACRE_CONECT_SOCIAL AS varchar), "
    "CAST(:TIPO_CHAVE AS varchar), CAST(:CHAVE_PIX AS varchar), CAST(:PIX_QRCODE AS varchar))";
const char Upd_Titulo_Modalidade_Modify_SQL[] =
    "UPDATE velmo_fin.titulo_pagar_modalidade SET sequencial_titulo_pagar = CAST(:SEQUENCIAL_TITULO_PAGAR AS numeric), "
    "valor = CAST(:VALOR AS numeric), codigo_banco_modalidade = CAST(:CODIGO_BANCO_MODALIDADE AS numeric), "
    "modalidade_pagamento = CAST(:MODALIDADE_PAGAMENTO AS varchar), "
    "descricao_modalidade = CAST(:DESCRICAO_MODALIDADE AS varchar), "
    "codigo_empresa_local = CAST(:CODIGO_EMPRESA_LOCAL AS numeric), "
    "codigo_filial = CAST(:CODIGO_FILIAL AS varchar), codigo_indice = CAST(:CODIGO_INDICE AS numeric), "
    "hora_consulta_saldo = CAST(:HORA_CONSULTA_SALDO AS time), instrucao = CAST(:INSTRUCAO AS varchar), "
    "razao_social_favorecido = CAST(:RAZAO_SOCIAL_FAVORECIDO AS varchar), "
    "tipo_pessoa_favorecido = CAST(:TIPO_PESSOA_FAVORECIDO AS varchar), "
    "cnpj_cpf_favorecido = CAST(:CNPJ_CPF_FAVORECIDO AS varchar), "
    "razao_social_pagador = CAST(:RAZAO_SOCIAL_PAGADOR AS varchar), "
    "tipo_pessoa_pagador = CAST(:TIPO_PESSOA_PAGADOR AS varchar), "
    "cnpj_cpf_pagador = CAST(:CNPJ_CPF_PAGADOR AS varchar), "
    "razao_social_sacador = CAST(:RAZAO_SOCIAL_SACADOR AS varchar), "
    "tipo_pessoa_sacador = CAST(:TIPO_PESSOA_SACADOR AS varchar), "
    "cnpj_cpf_sacador = CAST(:CNPJ_CPF_SACADOR AS varchar), "
    "codigo_banco_fornecedor = CAST(:CODIGO_BANCO_FORNECEDOR AS numeric), "
    "codigo_agencia_fornecedor = CAST(:CODIGO_AGENCIA_FORNECEDOR AS varchar), "
    "digito_agencia_fornecedor = CAST(:DIGITO_AGENCIA_FORNECEDOR AS varchar), "
    "conta_corrente_fornecedor = CAST(:CONTA_CORRENTE_FORNECEDOR AS varchar), "
    "digito_conta_fornecedor = CAST(:DIGITO_CONTA_FORNECEDOR AS varchar), "
    "tipo_conta = CAST(:TIPO_CONTA AS varchar), codigo_compensacao = CAST(:CODIGO_COMPENSACAO AS varchar), "
    "finalidade_doc = CAST(:FINALIDADE_DOC AS varchar), finalidade_ted = CAST(:FINALIDADE_TED AS varchar), "
    "comp_tipo_servico = CAST(:COMP_TIPO_SERVICO AS varchar), "
    "tipo_documento = CAST(:TIPO_DOCUMENTO AS varchar), campo_livre = CAST(:CAMPO_LIVRE AS varchar), "
    "codigo_barra_boleto = CAST(:CODIGO_BARRA_BOLETO AS varchar), "
    "linha_digitavel_boleto = CAST(:LINHA_DIGITAVEL_BOLETO AS varchar), "
    "id_tipo_codbar = CAST(:ID_TIPO_CODBAR AS numeric), codigo_banco = CAST(:CODIGO_BANCO AS numeric), "
    "moeda = CAST(:MOEDA AS varchar), digito_codigo_barra = CAST(:DIGITO_CODIGO_BARRA AS varchar), "
    "fator_vencimento = CAST(:FATOR_VENCIMENTO AS numeric), "
    "valor_documento = CAST(:VALOR_DOCUMENTO AS numeric), carteira = CAST(:CARTEIRA AS varchar), "
    "nosso_numero = CAST(:NOSSO_NUMERO AS varchar), "
    "data_vencimento_boleto = CAST(:DATA_VENCIMENTO_BOLETO AS timestamp), "
    "data_pagamento_boleto = CAST(:DATA_PAGAMENTO_BOLETO AS timestamp), "
    "codigo_rastreamento = CAST(:CODIGO_RASTREAMENTO AS varchar), "
    "reconhecimento_divida = CAST(:RECONHECIMENTO_DIVIDA AS varchar), "
    "codigo_motivo_alegacao = CAST(:CODIGO_MOTIVO_ALEGACAO AS varchar), "
    "indicativo_forma_pagamento = CAST(:INDICATIVO_FORMA_PAGAMENTO AS varchar), "
    "id_parametro_pagamento_inss = CAST(:ID_PARAMETRO_PAGAMENTO_INSS AS numeric), "
    "tipo_contribuinte = CAST(:TIPO_CONTRIBUINTE AS numeric), "
    "id_contribuinte = CAST(:ID_CONTRIBUINTE AS varchar), "
    "nome_contribuinte = CAST(:NOME_CONTRIBUINTE AS varchar), "
    "codigo_receita_tributo = CAST(:CODIGO_RECEITA_TRIBUTO AS varchar), "
    "numero_referencia_tributo = CAST(:NUMERO_REFERENCIA_TRIBUTO AS varchar), "
    "codigo_divida_ativa = CAST(:CODIGO_DIVIDA_ATIVA AS varchar), "
    "inscricao_estadual = CAST(:INSCRICAO_ESTADUAL AS varchar), "
    "numero_parcela_notificacao = CAST(:NUMERO_PARCELA_NOTIFICACAO AS varchar), "
    "exercicio = CAST(:EXERCICIO AS varchar), renavam = CAST(:RENAVAM AS varchar), "
    "novo_renavam = CAST(:NOVO_RENAVAM AS varchar), placa = CAST(:PLACA AS varchar), "
    "unidade_federativa = CAST(:UNIDADE_FEDERATIVA AS varchar), "
    "codigo_municipio = CAST(:CODIGO_MUNICIPIO AS varchar), "
    "valor_receita_bruta_acumulada = CAST(:VALOR_RECEITA_BRUTA_ACUMULADA AS numeric), "
    "valor_outras_entidades = CAST(:VALOR_OUTRAS_ENTIDADES AS numeric), "
    "valor_honorario = CAST(:VALOR_HONORARIO AS numeric), "
    "pagamento_fgts = CAST(:PAGAMENTO_FGTS AS numeric), id_fgts = CAST(:ID_FGTS AS varchar), "
    "numero_lacre_conect_social = CAST(:NUMERO_LACRE_CONECT_SOCIAL AS varchar), "
    "digito_lacre_conect_social = CAST(:DIGITO_LACRE_CONECT_SOCIAL AS varchar), "
    "tipo_chave = CAST(:TIPO_CHAVE AS varchar), chave_pix = CAST(:CHAVE_PIX AS varchar), "
    "pix_qrcode = CAST(:PIX_QRCODE AS varchar) WHERE id_titulo_pagar_modalidade = CAST(:OLD_ID_TITULO_PAGAR_MODALIDADE AS numeric)";
const char Upd_Titulo_Modalidade_Delete_SQL[] =
    "DELETE FROM velmo_fin.titulo_pagar_modalidade WHERE id_titulo_pagar_modalidade = CAST(:OLD_ID_TITULO_PAGAR_MODALIDADE AS numeric)";

const char Q_Total_Modalidade_SQL[] =
    "SELECT COALESCE(SUM(m.valor), 0) - COALESCE(SUM(CASE WHEN r.rejeitada THEN m.valor END), 0) AS valor_total, "
    "COALESCE(SUM(CASE WHEN r.baixada THEN m.valor END), 0) AS valor_modalidade_baixada "
    "FROM velmo_fin.titulo_pagar_modalidade m CROSS JOIN LATERAL (SELECT "
    "EXISTS (SELECT 1 FROM velmo_fin.item_pagamento_eletronico i WHERE i.id_titulo_pagar_modalidade = m.id_titulo_pagar_modalidade "
    "AND i.retorno = 'R') AS rejeitada, "
    "EXISTS (SELECT 1 FROM velmo_fin.pagamento_titulo p WHERE p.id_titulo_pagar_modalidade = m.id_titulo_pagar_modalidade) AS baixada) r "
    "WHERE m.sequencial_titulo_pagar = CAST(:sequencial_titulo_pagar AS numeric)";

const char Q_TipoContaFornecedor_SQL[] =
    "SELECT f.tipo_conta FROM velmo_mat.fornecedor f WHERE f.codigo_fornecedor = CAST(:codigo_fornecedor AS numeric)";

const char Q_ModalidadePagFor_SQL[] =
    "SELECT modalidade_pagamento, descricao_modalidade, codigo_banco, tipo, eviar_observacao "
    "FROM velmo_fin.v_descricao_modalidade_pagto WHERE codigo_banco = CAST(:codigo_banco AS numeric) ORDER BY descricao_modalidade";
const char Q_FinalidadeDocPagto_SQL[] =
    "SELECT finalidade_doc, descricao_finalidade_doc FROM velmo_fin.v_finalidade_doc_pagto "
    "WHERE codigo_banco = CAST(:codigo_banco AS numeric) ORDER BY finalidade_doc";
const char Q_CompTipoServicoPagto_SQL[] =
    "SELECT comp_tipo_servico, descricao_comp_tipo_servico FROM velmo_fin.v_comp_tipo_servico_pagto "
    "WHERE codigo_banco = CAST(:codigo_banco AS numeric) ORDER BY comp_tipo_servico";
const char Q_FinalidadeTedPagto_SQL[] =
    "SELECT finalidade_ted, descricao_finalidade_ted FROM velmo_fin.v_finalidade_ted_pagto "
    "WHERE codigo_banco = CAST(:codigo_banco AS numeric) ORDER BY finalidade_ted";
// The slip fields of the slip pages; filled by the bar-code reading.
const char Q_Grid_SQL[] =
    "SELECT /*PRG #6018 */ CAST(NULL AS varchar(100)) AS descricao_campo, CAST(NULL AS varchar(60)) AS nome_campo, "
    "CAST(NULL AS varchar(500)) AS valor_campo WHERE false";
// The pieces of a bar-code type for a layout (0 bar code, 1 typed line), in order, each with the
// last position any of them reaches.
const char Q_ConfigBoleto_SQL[] =
    "SELECT /*PRG #6018 */ c.nome_campo, c.posicao, c.tamanho, c.ordem, "
    "MAX(c.posicao + c.tamanho - 1) OVER () AS posicao_maxima FROM velmo_fin.v_config_boleto c "
    "WHERE c.id_tipo_codbar = CAST(:id_tipo_codbar AS numeric) AND c.tipo = CAST(:tipo AS numeric) ORDER BY c.ordem";
// The columns a type fills, once each, in the order of their first piece.
const char Q_CamposBoleto_SQL[] =
    "SELECT /*PRG #6018 */ c.descricao, c.nome_campo FROM velmo_fin.v_config_boleto c "
    "WHERE COALESCE(c.id_tipo_codbar, 0) = CAST(:id_tipo_codbar AS numeric) AND c.tipo = CAST(:tipo AS numeric) "
    "GROUP BY c.descricao, c.nome_campo ORDER BY MIN(c.ordem), c.nome_campo";
// The supplier's bank a Santander line goes back to, with its name: the line's stored bank, else
// the supplier's, else its entity's first active account's; no row when none has one.
const char Q_BancoFornecedorSantander_SQL[] =
    "SELECT /*PRG #6018 */ x.codigo_banco, b.nome FROM (SELECT COALESCE((SELECT m.codigo_banco_fornecedor "
    "FROM velmo_fin.titulo_pagar_modalidade m WHERE m.id_titulo_pagar_modalidade = CAST(:titulo_modalidade AS numeric) "
    "AND m.sequencial_titulo_pagar = t.id_titulo_pagar), f.codigo_banco, c.codigo_banco) AS codigo_banco "
    "FROM velmo_fin.titulo_pagar t JOIN velmo_mat.fornecedor f ON f.codigo_fornecedor = t.codigo_fornecedor "
    "LEFT JOIN LATERAL (SELECT e.codigo_banco FROM velmo_fin.conta_corrente_entidade e WHERE e.id_entidade = f.id_entidade "
    "AND e.ativa = 1 ORDER BY e.id_conta_corrente_entidade LIMIT 1) c ON true "
    "WHERE t.id_titulo_pagar = CAST(:titulo AS numeric)) x "
    "LEFT JOIN velmo_fin.banco b ON b.codigo_banco = x.codigo_banco WHERE x.codigo_banco IS NOT NULL";
// The dialog binds the typed text in upper case.
const char Q_PesquisaTipoCodBar_SQL[] =
    "SELECT /*PRG #6018 */ t.descricao AS \"Descrição\", t.id_tipo_codbar AS \"Código\" FROM velmo_fin.tipo_codbar t "
    "WHERE t.codigo_banco = CAST(:codigo_banco AS numeric) AND UPPER(t.descricao) LIKE :WordSearch ORDER BY t.descricao";
const char Q_PesquisaInss_SQL[] =
    "SELECT p.codigo AS \"Código\", substr(p.descricao, 1, 250) AS \"Descrição\" FROM velmo_rh.parametro_pagamento_inss p "
    "WHERE UPPER(p.descricao) LIKE :WordSearch ORDER BY p.codigo";
const char Q_PesquisaInssHsbc_SQL[] =
    "SELECT /*PRG #6018 */ p.codigo AS \"Código\", substr(p.descricao, 1, 250) AS \"Descrição\" "
    "FROM velmo_rh.parametro_pagamento_inss p WHERE UPPER(p.descricao) LIKE :WordSearch";
const char Q_ParametroInss_SQL[] =
    "SELECT /*PRG #6018 */ p.id_parametro_pagamento_inss, substr(p.descricao, 1, 250) AS descricao "
    "FROM velmo_rh.parametro_pagamento_inss p WHERE p.codigo = CAST(:codigo AS varchar) "
    "ORDER BY p.id_parametro_pagamento_inss LIMIT 1";

const char Q_ParametroPerifericos_SQL[] =
    "SELECT /*PRG #6018 */ PORTA_LEITOR, BITS_SEGUNDOS_LEITOR, BITS_DADOS_LEITOR, BITS_PARADA_LEITOR, PARIDADE_LEITOR, "
    "CONTROLE_FLUXO_LEITOR FROM VELMO_PCP.PARAMETRO_BALANCA WHERE CODIGO_EMPRESA = :codigo_empresa AND ESTACAO = :estacao";

// The old values come from a locked read of the row in the update's own FROM, so that each log
// row holds what the column held right before this update.
const char Upd_FornecedorConta_SQL[] =
    "WITH /*PRG #6018 */ ALTERADO AS ("
    " UPDATE VELMO_MAT.FORNECEDOR F SET CODIGO_BANCO = :banco, CODIGO_AGENCIA = CAST(:agencia AS varchar), "
    "        DIGITO_AGENCIA = CAST(:digito_agencia AS varchar), CONTA_CORRENTE_FORNECEDOR = CAST(:conta AS varchar), "
    "        DIGITO_CONTA_CORRENTE = CAST(:digito_conta AS varchar) "
    "   FROM (SELECT CODIGO_FORNECEDOR, CODIGO_BANCO, CODIGO_AGENCIA, DIGITO_AGENCIA, CONTA_CORRENTE_FORNECEDOR, DIGITO_CONTA_CORRENTE "
    "           FROM VELMO_MAT.FORNECEDOR WHERE CODIGO_FORNECEDOR = :fornecedor FOR UPDATE) A "
    "  WHERE F.CODIGO_FORNECEDOR = A.CODIGO_FORNECEDOR "
    " RETURNING F.CODIGO_FORNECEDOR, "
    "   CAST(A.CODIGO_BANCO AS text) BANCO_A, CAST(F.CODIGO_BANCO AS text) BANCO_D, A.CODIGO_AGENCIA AGENCIA_A, "
    "   F.CODIGO_AGENCIA AGENCIA_D, A.DIGITO_AGENCIA DIG_AGENCIA_A, F.DIGITO_AGENCIA DIG_AGENCIA_D, "
    "   A.CONTA_CORRENTE_FORNECEDOR CONTA_A, F.CONTA_CORRENTE_FORNECEDOR CONTA_D, A.DIGITO_CONTA_CORRENTE DIG_CONTA_A, "
    "   F.DIGITO_CONTA_CORRENTE DIG_CONTA_D), "
    "REGISTRO AS ("
    " INSERT INTO VELMO.LOG_VELMO (USUARIO, DATA, FORM, ACTION, OBSERVACAO, CAMPO, VALOR_ANTERIOR, VALOR_ATUAL) "
    " SELECT upper(session_user), velmo.sysdate(), CAST(:form AS varchar), CAST(:action AS varchar), 'VELMO_MAT.FORNECEDOR ' || X.CODIGO_FORNECEDOR, "
    "        C.CAMPO, C.ANTERIOR, C.ATUAL "
    "   FROM ALTERADO X CROSS JOIN LATERAL (VALUES ('CODIGO_BANCO', X.BANCO_A, X.BANCO_D), "
    "        ('CODIGO_AGENCIA', X.AGENCIA_A, X.AGENCIA_D), ('DIGITO_AGENCIA', X.DIG_AGENCIA_A, X.DIG_AGENCIA_D), "
    "        ('CONTA_CORRENTE_FORNECEDOR', X.CONTA_A, X.CONTA_D), ('DIGITO_CONTA_CORRENTE', X.DIG_CONTA_A, X.DIG_CONTA_D)) "
    "        C (CAMPO, ANTERIOR, ATUAL) "
    "  WHERE C.ANTERIOR IS DISTINCT FROM C.ATUAL RETURNING 1) "
    "SELECT (SELECT count(*) FROM ALTERADO) ALTERADOS, (SELECT count(*) FROM REGISTRO) REGISTRADOS";

const char Upd_FornecedorPix_SQL[] =
    "WITH /*PRG #6018 */ ALTERADO AS ("
    " UPDATE VELMO_MAT.FORNECEDOR F SET TIPO_CHAVE = CAST(:tipo_chave AS varchar), CHAVE_PIX = CAST(:chave_pix AS varchar) "
    "   FROM (SELECT CODIGO_FORNECEDOR, TIPO_CHAVE, CHAVE_PIX FROM VELMO_MAT.FORNECEDOR "
    "          WHERE CODIGO_FORNECEDOR = :fornecedor FOR UPDATE) A "
    "  WHERE F.CODIGO_FORNECEDOR = A.CODIGO_FORNECEDOR "
    " RETURNING F.CODIGO_FORNECEDOR, A.TIPO_CHAVE TIPO_A, F.TIPO_CHAVE TIPO_D, A.CHAVE_PIX CHAVE_A, F.CHAVE_PIX CHAVE_D), "
    "REGISTRO AS ("
    " INSERT INTO VELMO.LOG_VELMO (USUARIO, DATA, FORM, ACTION, OBSERVACAO, CAMPO, VALOR_ANTERIOR, VALOR_ATUAL) "
    " SELECT upper(session_user), velmo.sysdate(), CAST(:form AS varchar), CAST(:action AS varchar), 'VELMO_MAT.FORNECEDOR ' || X.CODIGO_FORNECEDOR, "
    "        C.CAMPO, C.ANTERIOR, C.ATUAL "
    "   FROM ALTERADO X CROSS JOIN LATERAL (VALUES ('TIPO_CHAVE', X.TIPO_A, X.TIPO_D), ('CHAVE_PIX', X.CHAVE_A, X.CHAVE_D)) "
    "        C (CAMPO, ANTERIOR, ATUAL) "
    "  WHERE C.ANTERIOR IS DISTINCT FROM C.ATUAL RETURNING 1) "
    "SELECT (SELECT count(*) FROM ALTERADO) ALTERADOS, (SELECT count(*) FROM REGISTRO) REGISTRADOS";

const char Q_PermiteAlterarFornecedor_SQL[] =
    "SELECT COALESCE(MAX(PERMITE_ALTERAR_FORNECEDOR), 0) PERMITE FROM VELMO_RH.FUNCIONARIO WHERE USERNAME = upper(session_user)";

VELMO_SQL_CATALOG(TituloPagar, Q_TituloPagar_SQL);
VELMO_SQL_CATALOG(TituloPagar, Q_Empresa_SQL);
VELMO_SQL_CATALOG(TituloPagar, Upd_TituloPagar_Insert_SQL);
VELMO_SQL_CATALOG(TituloPagar, Upd_TituloPagar_Modify_SQL);
VELMO_SQL_CATALOG(TituloPagar, Upd_TituloPagar_Delete_SQL);
const char Q_BancoFornecedorModalidade_SQL[] =
    "SELECT /*PRG #6018 */ COALESCE((SELECT m.codigo_banco_fornecedor FROM velmo_fin.titulo_pagar_modalidade m "
    "WHERE m.id_titulo_pagar_modalidade = CAST(:titulo_modalidade AS numeric) LIMIT 1), f.codigo_banco, c.codigo_banco) "
    "AS codigo_banco_fornecedor "
    "FROM velmo_fin.titulo_pagar t JOIN velmo_mat.fornecedor f ON f.codigo_fornecedor = t.codigo_fornecedor "
    "LEFT JOIN LATERAL (SELECT e.codigo_banco FROM velmo_fin.conta_corrente_entidade e WHERE e.id_entidade = f.id_entidade "
    "AND e.ativa = 1 ORDER BY e.id_conta_corrente_entidade LIMIT 1) c ON true "
    "WHERE t.id_titulo_pagar = CAST(:titulo AS numeric)";
// The dialog binds the typed text in upper case: the names are compared in upper case too.
const char Q_PesquisaBanco_SQL[] =
    "SELECT /*PRG #6018 */ b.nome AS \"Nome\", b.codigo_banco AS \"Código\" FROM velmo_fin.banco b "
    "WHERE UPPER(b.nome) LIKE :WordSearch ORDER BY b.nome";
const char Q_PesquisaBancoRemessa_SQL[] =
    "SELECT /*PRG #6018 */ b.nome AS \"Nome\", b.codigo_banco AS \"Código\" FROM velmo_fin.banco b "
    "WHERE UPPER(b.nome) LIKE :WordSearch AND b.remessa_pagamento_eletronico IS NOT NULL ORDER BY b.nome";
const char Q_TipoCodBarPadrao_SQL[] =
    "SELECT /*PRG #6018 */ t.id_tipo_codbar FROM velmo_fin.tipo_codbar t "
    "WHERE t.codigo_banco = CAST(:codigo_banco AS numeric) AND t.codigo_barra_padrao = 1 ORDER BY t.id_tipo_codbar LIMIT 1";
const char Q_FilialCitiBank_SQL[] =
    "SELECT /*PRG #6018 */ f.\"Código\", f.\"Filial\" FROM (VALUES (1, '001', 'SÃO PAULO'), (2, '003', 'RIO DE JANEIRO'), "
    "(3, '004', 'CAMPINAS'), (4, '006', 'RECIFE'), (5, '007', 'SALVADOR'), (6, '008', 'BRASILIA'), (7, '009', 'BELO HORIZONTE'), "
    "(8, '010', 'CURITUBA'), (9, '011', 'PORTO ALEGRE'), (10, '016', 'RIBEIRÃO PRETO'), (11, '021', 'CAMPO GRANDE')) "
    "AS f(ordem, \"Código\", \"Filial\") ORDER BY f.ordem";
const char Q_FilialCitiBank_Inicio_SQL[] = "SELECT /*PRG #6018 */ c.\"Filial\" FROM (";
const char Q_FilialCitiBank_Fim_SQL[] = ") c WHERE c.\"Código\" = :codigo_filial";
const char Q_Boleto_SQL[] =
    "SELECT /*PRG #6018 */ CAST(:descricao_campo AS varchar(100)) AS descricao_campo, CAST(:nome_campo AS varchar(60)) AS nome_campo, "
    "CAST(:valor_campo AS varchar(500)) AS valor_campo";
const char Q_TipoDocUnb_SQL[] =
    "SELECT /*PRG #6018 */ g.codigo AS \"Código\", g.descricao AS \"Descrição\", g.tipo_documento AS \"Tipo documento\" "
    "FROM velmo_fin.codigo_pagamento_gps g ORDER BY g.tipo_documento, g.codigo";
const char Q_EmpresaLocal_SQL[] =
    "SELECT e.cgc, e.razao_social, e.tipo_pessoa FROM velmo_fis.empresa e WHERE e.codigo_empresa = CAST(:codigo_empresa AS numeric)";

VELMO_SQL_CATALOG(TituloPagar, Q_BancoFornecedorModalidade_SQL);
VELMO_SQL_CATALOG(TituloPagar, Q_BancoFornecedorSantander_SQL);
VELMO_SQL_CATALOG(TituloPagar, Q_PesquisaBanco_SQL);
VELMO_SQL_CATALOG(TituloPagar, Q_PesquisaBancoRemessa_SQL);
VELMO_SQL_CATALOG(TituloPagar, Q_TipoCodBarPadrao_SQL);
VELMO_SQL_CATALOG(TituloPagar, Q_FilialCitiBank_SQL);
VELMO_SQL_CATALOG(TituloPagar, Q_Boleto_SQL);
VELMO_SQL_CATALOG(TituloPagar, Q_TipoDocUnb_SQL);
VELMO_SQL_CATALOG(TituloPagar, Q_EmpresaLocal_SQL);
VELMO_SQL_CATALOG(TituloPagar, Q_Fornecedor_SQL);
VELMO_SQL_CATALOG(TituloPagar, Q_Titulo_Modalidade_SQL);
VELMO_SQL_CATALOG(TituloPagar, Upd_Titulo_Modalidade_Insert_SQL);
VELMO_SQL_CATALOG(TituloPagar, Upd_Titulo_Modalidade_Modify_SQL);
VELMO_SQL_CATALOG(TituloPagar, Upd_Titulo_Modalidade_Delete_SQL);
VELMO_SQL_CATALOG(TituloPagar, Q_Total_Modalidade_SQL);
VELMO_SQL_CATALOG(TituloPagar, Q_TipoContaFornecedor_SQL);
VELMO_SQL_CATALOG(TituloPagar, Q_ModalidadePagFor_SQL);
VELMO_SQL_CATALOG(TituloPagar, Q_FinalidadeDocPagto_SQL);
VELMO_SQL_CATALOG(TituloPagar, Q_CompTipoServicoPagto_SQL);
VELMO_SQL_CATALOG(TituloPagar, Q_FinalidadeTedPagto_SQL);
VELMO_SQL_CATALOG(TituloPagar, Q_Grid_SQL);
VELMO_SQL_CATALOG(TituloPagar, Q_ConfigBoleto_SQL);
VELMO_SQL_CATALOG(TituloPagar, Q_CamposBoleto_SQL);
VELMO_SQL_CATALOG(TituloPagar, Q_PesquisaTipoCodBar_SQL);
VELMO_SQL_CATALOG(TituloPagar, Q_PesquisaInss_SQL);
VELMO_SQL_CATALOG(TituloPagar, Q_ParametroInss_SQL);
VELMO_SQL_CATALOG(TituloPagar, Q_PesquisaInssHsbc_SQL);
VELMO_SQL_CATALOG(TituloPagar, Q_ParametroPerifericos_SQL);
VELMO_SQL_CATALOG(TituloPagar, Upd_FornecedorConta_SQL);
VELMO_SQL_CATALOG(TituloPagar, Upd_FornecedorPix_SQL);
VELMO_SQL_CATALOG(TituloPagar, Q_PermiteAlterarFornecedor_SQL);

}  // namespace payables
