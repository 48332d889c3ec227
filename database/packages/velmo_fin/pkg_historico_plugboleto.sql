-- History of the exchanges with the online slip service.

CREATE OR REPLACE PROCEDURE velmo_fin.pkg_historico_plugboleto__inserir_log(p_sequencial_titulo_receber numeric,
    p_json text, p_json_retorno text, p_resultado varchar, p_mensagem text)
LANGUAGE sql AS $$
  INSERT INTO velmo_fin.historico_plugboleto (sequencial_titulo_receber, json_envio, json_retorno, resultado, mensagem)
  VALUES (p_sequencial_titulo_receber, p_json, p_json_retorno, p_resultado, p_mensagem)
$$;
